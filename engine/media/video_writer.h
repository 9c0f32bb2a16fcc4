#pragma once
// Writes RGBA frames to an MP4 file: H.264 where the encoder libraries have it, else MPEG-4 Part
// 2. For tools that record a run as a video, and for tests that need a small video.
#include <cstdint>
#include <memory>
#include <string>

namespace hf {

struct VideoWriterSettings {
  int width = 0;   // pixels; even
  int height = 0;  // pixels; even
  int framesPerSecond = 30;
  // H.264 constant quality, 0 (lossless) to 51: higher is smaller and blurrier.
  int quality = 28;
};

class VideoWriter {
 public:
  // nullptr, with a warning in the log, when the file or an encoder cannot be opened.
  static std::unique_ptr<VideoWriter> open(const std::string& path, VideoWriterSettings settings);
  // Finishes the file if finish() was not called.
  ~VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;

  // Appends one frame: width * height RGBA pixels, rows top to bottom, width * 4 bytes each.
  bool write(const std::uint8_t* rgba);
  // Drains the encoder and closes the file. True when everything reached the file.
  bool finish();
  // The encoder's name.
  const std::string& codec() const { return codec_; }
  long long framesWritten() const { return frames_; }

 private:
  struct Impl;
  explicit VideoWriter(std::unique_ptr<Impl> impl);
  bool send(bool last);
  bool broken() {
    failed_ = true;
    return false;
  }
  std::unique_ptr<Impl> impl_;
  std::string codec_;
  long long frames_ = 0;
  bool finished_ = false;
  bool failed_ = false;
};

}  // namespace hf
