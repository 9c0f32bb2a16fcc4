/*
 * Sizes a canvas to the screen: scaleFor picks the pixels per unit, and fitScreen divides the
 * screen by it and sets the rectangle and transform to match.
 */
#include "widgets/canvas.h"

#include <algorithm>
#include <cmath>

#include "scene/object.h"
#include "widgets/rect_transform.h"

namespace hf {

void Canvas::awake() {
  if (!getComponent<RectTransform>()) object().addComponent<RectTransform>();
}

void Canvas::describe(Fields& f) {
  f("sortOrder", sortOrder);
  f("scaleMode", scaleMode);
  f("referenceResolution", referenceResolution);
  f("screenMatch", screenMatch);
  f("match", match);
  f("scaleFactor", scaleFactor);
}

float Canvas::scaleFor(Vec2 screen) const {
  if (scaleMode == constantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0) {
    return scaleFactor > 0 ? scaleFactor : 1;
  }
  float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
  if (sx <= 0 || sy <= 0) return 1;
  switch (screenMatch) {
    case expand:
      // For a 1080 x 2400 screen against 1080 x 1920 the ratios are 1 and 1.25; taking 1 gives a
      // canvas of 1080 x 2400 units.
      return std::min(sx, sy);
    case shrink:
      return std::max(sx, sy);
    default: {
      float m = std::clamp(match, 0.0f, 1.0f);
      // Ratios of 2 and 0.5 at match 0.5 blend to 1, where a linear blend would give 1.25.
      return std::exp2(std::log2(sx) * (1 - m) + std::log2(sy) * m);
    }
  }
}

void Canvas::fitScreen(Vec2 screen) {
  scale_ = scaleFor(screen);
  Vec2 size = screen / scale_;
  auto* rt = getComponent<RectTransform>();
  if (!rt) rt = object().addComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = Vec2(0.5f);
  rt->anchoredPosition = Vec2(0);
  rt->sizeDelta = size;
  rt->setRect({-size * 0.5f, size});
  Transform& t = transform();
  Vec3 pos(screen * 0.5f, 0);
  // Each set marks the subtree dirty, so unchanged values are skipped.
  if (t.localPosition() != pos) t.setLocalPosition(pos);
  Vec3 s(scale_, scale_, 1);
  if (t.localScale() != s) t.setLocalScale(s);
  if (t.localRotation() != Quat(1, 0, 0, 0)) t.setLocalRotation(Quat(1, 0, 0, 0));
}

}  // namespace hf
