#pragma once
// Reads the first video stream of a file frame by frame (inside the media module only). The
// decoder keeps one frame ahead, so its player can ask when the next picture is due before taking
// it, and converts only the pictures it shows.
#include <cstdint>
#include <memory>
#include <string>

namespace hf {

// Keeps the codec libraries' chatter (encoder statistics, notes) off the terminal; their errors
// still reach standard error.
void quietCodecLog();

class VideoDecoder {
 public:
  // nullptr (with the reason in `why`) when the file cannot be opened or has no decodable video.
  static std::unique_ptr<VideoDecoder> open(const std::string& path, std::string& why);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int width() const;
  int height() const;
  // Frames per second from the container; 30 when it does not say.
  double frameRate() const { return frameRate_; }
  // Frames in the stream as the container counts them, or estimated from its length; 0 unknown.
  long long frameCount() const;
  // Seconds, from the container; 0 unknown.
  double length() const;

  // The time in seconds (from the first frame) of the next frame, decoding it if needed. False
  // at the end of the stream, once the decoder has been drained of every frame it held.
  bool peek(double& time);
  // Makes the frame ahead the current one. Only after peek() returned true.
  void take();
  // Writes the current frame as RGBA, rows top to bottom, width * 4 bytes each.
  void convert(std::uint8_t* rgba);
  // Goes back to the first frame. False when the file cannot be read again.
  bool rewind();

 private:
  struct Impl;
  explicit VideoDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  double frameRate_ = 30;
};

}  // namespace hf
