/*
 * Paces decoded frames against a clock that only update() advances: each frame whose time has come
 * is taken from the decoder, and the newest is converted into pixels_ and counted in serial_.
 * prepare() opens the decoder and puts up the first frame, which play() relies on. stop() drops
 * the decoder but leaves pixels_, so the last picture stays readable.
 */
#include "media/video_playback.h"

#include <algorithm>

#include "core/error.h"
#include "core/log.h"
#include "media/video_decoder.h"

namespace hf {
namespace {
// Frame times come from the file as exact fractions, the clock from summed frame times.
constexpr double kSlack = 1e-6;
}  // namespace

VideoPlayback::VideoPlayback() = default;
VideoPlayback::~VideoPlayback() = default;

void VideoPlayback::setUrl(std::string url) {
  if (url == url_) return;
  stop();
  url_ = std::move(url);
}

bool VideoPlayback::prepare() {
  if (decoder_) return true;
  if (url_.empty()) return false;
  std::string why;
  decoder_ = VideoDecoder::open(url_, why);
  if (!decoder_) {
    // The same failing address warns once, so calling play() every frame with a missing file does
    // not fill the log.
    if (warnedUrl_ != url_) log::warn("video: cannot play {}: {}", url_, why);
    warnedUrl_ = url_;
    return false;
  }
  width_ = decoder_->width();
  height_ = decoder_->height();
  length_ = decoder_->length();
  frameRate_ = decoder_->frameRate();
  frameCount_ = decoder_->frameCount();
  pixels_.assign(std::size_t(width_) * height_ * 4, 0);
  showFirstFrame();
  return true;
}

void VideoPlayback::showFirstFrame() {
  clock_ = 0;
  frame_ = -1;
  double t = 0;
  if (!decoder_->peek(t)) return;
  decoder_->take();
  shownTime_ = t;
  frame_ = 0;
  show();
}

void VideoPlayback::show() {
  decoder_->convert(pixels_.data());
  ++serial_;
}

void VideoPlayback::play() {
  if (state_ == State::paused) state_ = State::playing;
  if (state_ == State::playing || !prepare()) return;
  if (state_ == State::ended) {
    if (!decoder_->rewind()) {
      decoder_.reset();
      if (!prepare()) return;
    } else {
      showFirstFrame();
    }
  }
  state_ = State::playing;
}

void VideoPlayback::pause() {
  if (state_ == State::playing) state_ = State::paused;
}

void VideoPlayback::stop() {
  decoder_.reset();
  state_ = State::stopped;
  clock_ = 0;
  frame_ = -1;
}

void VideoPlayback::update(double seconds) {
  if (state_ != State::playing || !decoder_) return;
  clock_ += std::max(0.0, seconds);
  const double frameSpan = 1.0 / frameRate_;
  bool changed = false;
  int ends = 0;
  for (;;) {
    double due = 0;
    if (decoder_->peek(due)) {
      if (due > clock_ + kSlack) break;
      decoder_->take();
      shownTime_ = due;
      ++frame_;
      changed = true;
      continue;
    }
    // The last frame stays up for one frame's span; then the video has ended.
    const double end = frame_ < 0 ? 0 : shownTime_ + frameSpan;
    if (clock_ + kSlack < end) break;
    ++ends;
    // An end of 0 means the pass gave no frame at all; looping on that would never leave this
    // loop.
    if (!loop_ || end <= 0 || !decoder_->rewind()) {
      state_ = State::ended;
      clock_ = end;
      break;
    }
    // Subtracting carries the overshoot into the next pass. At 10 frames a second with the last
    // frame at 0.9, end is 1.0: a clock of 1.25 becomes 0.25, and the frames at 0, 0.1 and 0.2 are
    // taken, leaving frame_ at 2.
    clock_ -= end;
    frame_ = -1;
  }
  if (changed) show();
  // Comes last, since a handler may call stop() or play() and change the decoder and clock used
  // above.
  fireEnd(ends);
}

void VideoPlayback::fireEnd(int times) {
  for (int i = 0; i < times; ++i) {
    // A handler may add or clear handlers; this end goes to those there when it was reached.
    auto handlers = endHandlers_;
    for (auto& h : handlers)
      guarded("video end handler", h);
  }
}

}  // namespace hf
