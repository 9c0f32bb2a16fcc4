#include "tools/solve_video.h"

#include <algorithm>
#include <cmath>

bool RunRecorder::open(const std::string& path, int width, int height, int gameFps) {
  hf::VideoWriterSettings settings;
  settings.width = width;
  settings.height = height;
  settings.framesPerSecond = 30;
  settings.quality = 30;
  writer_ = hf::VideoWriter::open(path, settings);
  every_ = std::max(1, gameFps / 30);
  frameSeconds_ = 1.0f / float(gameFps);
  return writer_ != nullptr;
}

void RunRecorder::frame(const hf::Image& picture, const Finger& finger, bool leftOut) {
  constexpr float kUnseen = 1e6f;  // the last touch was never shown
  if (leftOut) {
    lifted_ = kUnseen;
    return;
  }
  if (finger.pressed()) {
    lifted_ = 0;
  } else if (lifted_ < kUnseen) {
    lifted_ += frameSeconds_;
  }
  if (!writer_ || picture.empty() || counted_++ % every_ != 0) return;
  hf::Image marked = picture;
  drawFinger(marked, finger);
  ok_ = writer_->write(marked.rgba.data()) && ok_;
}

// Blends a disc (and, as it lifts, a widening ring) into the picture, antialiased at its edge.
// The cream fill has a brass rim and a dark halo outside it, so it reads on the pale keys and
// cards as well as on the dark walls; a quick tap is still shown pressed for a moment, long
// enough for the eye to catch it.
void RunRecorder::drawFinger(hf::Image& picture, const Finger& finger) {
  constexpr float kShown = 0.2f;  // seconds a lifted finger still looks pressed
  constexpr float kFade = 0.5f;   // seconds the lifted ring then lasts
  if (lifted_ > kShown + kFade) return;
  float fade = lifted_ <= kShown ? 1.0f : 1.0f - (lifted_ - kShown) / kFade;
  float radius = float(picture.height) / 28;
  float ring = radius * (1.0f + 0.5f * (1.0f - fade));
  float cx = finger.at().x, cy = float(picture.height) - finger.at().y;
  float reach = ring + 6;
  int x0 = std::max(0, int(cx - reach)), x1 = std::min(picture.width - 1, int(cx + reach));
  int y0 = std::max(0, int(cy - reach)), y1 = std::min(picture.height - 1, int(cy + reach));
  const float fill[3] = {255, 246, 224}, edge[3] = {214, 168, 74}, halo[3] = {40, 24, 12};
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
      float disc = std::clamp(radius - d, 0.0f, 1.0f) * 0.55f * fade * fade;
      float rim = std::clamp(2.2f - std::abs(d - ring), 0.0f, 1.0f) * fade;
      float dark = std::clamp(1.6f - std::abs(d - ring - 3.0f), 0.0f, 1.0f) * 0.7f * fade;
      std::uint8_t* p = picture.rgba.data() + (y * picture.width + x) * 4;
      for (int c = 0; c < 3; ++c) {
        float v = p[c];
        v += (halo[c] - v) * dark;
        v += (fill[c] - v) * disc;
        v += (edge[c] - v) * rim;
        p[c] = std::uint8_t(std::clamp(v, 0.0f, 255.0f));
      }
    }
  }
}

bool RunRecorder::finish() {
  if (!writer_) return false;
  return writer_->finish() && ok_;
}
