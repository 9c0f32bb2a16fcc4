#pragma once
// Plays the pictures of a video file (MP4 with H.264, or any container and codec the decoder
// libraries read) as RGBA frames, paced by the time it is given in update(). Sound in the file is
// ignored.
//
//   VideoPlayback video;
//   video.setUrl(path);
//   video.play();                      // prepares on the way if needed
//   each frame: video.update(dt);
//               if (video.frameSerial() != uploaded) { upload(video.pixels()); uploaded = ...; }
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hf {

class VideoDecoder;

class VideoPlayback {
 public:
  VideoPlayback();
  ~VideoPlayback();
  VideoPlayback(const VideoPlayback&) = delete;
  VideoPlayback& operator=(const VideoPlayback&) = delete;

  // The file to play. The address it already has changes nothing, so a playing video plays on.
  // Another address stops the video and unprepares it; prepare() or play() opens the new file.
  void setUrl(std::string url);
  const std::string& url() const { return url_; }
  // Whether the video starts again at its end. False by default; may change while it plays.
  void setLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }

  // Opens the file and decodes its first frame, so the size and first picture are known. True when
  // prepared. A missing or unreadable file is logged as a warning and leaves it unprepared.
  bool prepare();
  bool isPrepared() const { return decoder_ != nullptr; }

  // Plays on from a pause; from a stop or the end, from the beginning. Prepares first if needed;
  // with a file that will not open it stays stopped.
  void play();
  void pause();
  // Stops, rewinds and unprepares; the last picture stays in pixels().
  void stop();
  bool isPlaying() const { return state_ == State::playing; }
  bool isPaused() const { return state_ == State::paused; }

  // Advances a playing video by this many seconds and shows the frame due then. Frames that fall
  // within one step are decoded but only the last is converted. Calls the end handlers (after
  // the step, once per end reached) when the video ends or loops.
  void update(double seconds);

  // Seconds played since the start of this pass.
  double time() const { return clock_; }
  // What the file says of itself, known from the first prepare() on; 0 before, or when the file
  // does not say. Length in seconds, size in pixels.
  double length() const { return length_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frameRate_; }
  long long frameCount() const { return frameCount_; }
  // Index of the frame shown, from 0 at the start of each pass; -1 before any.
  long long frame() const { return frame_; }

  // The frame shown: RGBA, 8 bits a channel, rows top to bottom, width() * 4 bytes each, so
  // width() * height() * 4 bytes. Empty until first prepared.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Goes up by one each time pixels() changes: upload when it differs from the last value seen.
  std::uint64_t frameSerial() const { return serial_; }

  // Called each time the video reaches its end (at every pass when looping). Handlers pile up:
  // each one added stays until clearEndHandlers(). A handler may stop, replace or restart the
  // video.
  void addEndHandler(std::function<void()> handler) { endHandlers_.push_back(std::move(handler)); }
  void clearEndHandlers() { endHandlers_.clear(); }

 private:
  enum class State { stopped, playing, paused, ended };
  void showFirstFrame();
  void show();
  void fireEnd(int times);

  std::string url_;
  std::string warnedUrl_;
  std::unique_ptr<VideoDecoder> decoder_;
  State state_ = State::stopped;
  bool loop_ = false;
  double clock_ = 0;
  double shownTime_ = 0;
  long long frame_ = -1;
  int width_ = 0, height_ = 0;
  double length_ = 0, frameRate_ = 0;
  long long frameCount_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t serial_ = 0;
  std::vector<std::function<void()>> endHandlers_;
};

}  // namespace hf
