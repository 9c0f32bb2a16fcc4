/*
 * Computes where the screen is drawn in a window, and maps window points back through that same
 * fit.
 */
#include "device/letterbox.h"

#include <algorithm>
#include <cmath>

namespace hf {

Letterbox fitLetterbox(Vec2 screen, Vec2 window, Vec2 drawable) {
  Letterbox box;
  box.screen = screen;
  box.window = window;
  box.drawable = drawable;
  if (screen.x <= 0 || screen.y <= 0 || drawable.x <= 0 || drawable.y <= 0) {
    box.viewX = box.viewY = box.viewWidth = box.viewHeight = 0;
    box.scale = 0;
    return box;
  }
  // The smaller ratio lets both sides fit. For 540 x 960 in a 1920 x 1080 drawable it is 1.125, so
  // the view is 608 x 1080 (607.5 rounded) and viewX is 656.
  box.scale = std::min(drawable.x / screen.x, drawable.y / screen.y);
  box.viewWidth =
      std::min(static_cast<int>(drawable.x), static_cast<int>(std::lround(screen.x * box.scale)));
  box.viewHeight =
      std::min(static_cast<int>(drawable.y), static_cast<int>(std::lround(screen.y * box.scale)));
  box.viewX = (static_cast<int>(drawable.x) - box.viewWidth) / 2;
  box.viewY = (static_cast<int>(drawable.y) - box.viewHeight) / 2;
  return box;
}

Vec2 Letterbox::toScreen(Vec2 windowPoint) const {
  if (viewWidth <= 0 || viewHeight <= 0 || window.x <= 0 || window.y <= 0) return Vec2(0);
  Vec2 pixels = windowPoint * (drawable / window);
  // Framebuffer rows count from the bottom.
  Vec2 fromBottom(pixels.x, drawable.y - pixels.y);
  Vec2 inView = fromBottom - Vec2(viewX, viewY);
  // Dividing by the rounded view size instead of using scale makes the view's edges land exactly
  // on the screen's edges.
  Vec2 p = inView * (Vec2(screen) / Vec2(viewWidth, viewHeight));
  return glm::clamp(p, Vec2(0), screen);
}

}  // namespace hf
