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

void RunRecorder::frame(const hf::Image& picture, const Finger& finger) {
  lifted_ = finger.pressed() ? 0 : lifted_ + frameSeconds_;
  if (!writer_ || picture.empty() || counted_++ % every_ != 0) return;
  hf::Image marked = picture;
  drawFinger(marked, finger);
  ok_ = writer_->write(marked.rgba.data()) && ok_;
}

// Blends a disc (and, as it lifts, a widening ring) into the picture, antialiased at its edge.
void RunRecorder::drawFinger(hf::Image& picture, const Finger& finger) {
  constexpr float kFade = 0.35f;  // seconds the lifted ring lasts
  if (lifted_ > kFade) return;
  float fade = finger.pressed() ? 1.0f : 1.0f - lifted_ / kFade;
  float radius = float(picture.height) / 34;
  float ring = radius * (1.0f + 0.6f * (1.0f - fade));
  float cx = finger.at().x, cy = float(picture.height) - finger.at().y;
  int x0 = std::max(0, int(cx - ring - 3)), x1 = std::min(picture.width - 1, int(cx + ring + 3));
  int y0 = std::max(0, int(cy - ring - 3)), y1 = std::min(picture.height - 1, int(cy + ring + 3));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
      float disc = std::clamp(radius - d, 0.0f, 1.0f) * 0.6f * fade;
      float rim = std::clamp(2.2f - std::abs(d - ring), 0.0f, 1.0f) * fade;
      // cream fill, brass rim
      const float fill[3] = {255, 246, 224}, edge[3] = {214, 168, 74};
      std::uint8_t* p = picture.rgba.data() + (y * picture.width + x) * 4;
      for (int c = 0; c < 3; ++c) {
        float v = p[c];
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
