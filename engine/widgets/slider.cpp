/*
 * Keeps one value within its range, writes it out as anchors and reads it back from the pointer. A
 * press or drag goes through follow() and setNormalizedValue() to setValue(), which calls the
 * listeners. lateUpdate() rewrites the anchors each frame, so a range or direction changed
 * directly shows without a setter.
 */
#include "widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "scene/object.h"

namespace hf {

void Slider::describe(Fields& f) {
  Selectable::describe(f);
  f("minValue", minValue);
  f("maxValue", maxValue);
  f("wholeNumbers", wholeNumbers);
  f("direction", direction);
  f("value", value_);
  f("fillRect", fillRect);
  f("handleRect", handleRect);
  f("onValueChanged", onValueChanged);
}

void Slider::awake() {
  Selectable::awake();
  // describe() binds value_ itself, so a value from data is brought into range here, without
  // calling listeners.
  value_ = clampValue(value_);
  updateVisuals();
}

void Slider::lateUpdate() {
  updateVisuals();
}

float Slider::clampValue(float v) const {
  // The range may run backwards; std::clamp needs its bounds in order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // A backward range works too: 8 between 10 and 0 gives -2 / -10 = 0.2.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
  setValue(minValue + (maxValue - minValue) * t);
}

void Slider::setValueWithoutNotify(float v) {
  value_ = clampValue(v);
  updateVisuals();
}

void Slider::setValue(float v) {
  float old = value_;
  setValueWithoutNotify(v);
  // Compared after clamping: setValue(5) on a 0..1 slider already at 1 stays silent.
  if (value_ != old) onValueChanged.invoke(std::to_string(value_));
}

void Slider::addListener(std::function<void(float)> listener) {
  // The number comes back from std::to_string's six decimals, so the listener may get a slightly
  // rounded value.
  onValueChanged.addListener(
      [fn = std::move(listener)](const std::string& v) { fn(std::stof(v)); });
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  bool reverse = direction == rightToLeft || direction == topToBottom;
  // Relies on the enum's order: the two vertical directions come last.
  int axis = direction >= bottomToTop ? 1 : 0;
  if (RectTransform* fill = fillRect.get()) {
    Vec2 lo(0), hi(1);
    if (reverse) {
      // At t = 0.3 the fill spans 0.7..1 of its parent when reversed, 0..0.3 otherwise.
      lo[axis] = 1 - t;
    } else {
      hi[axis] = t;
    }
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo(0), hi(1);
    lo[axis] = hi[axis] = reverse ? 1 - t : t;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::follow(Vec2 screen) {
  // The value under the pointer along the area the handle or fill moves in.
  RectTransform* area = nullptr;
  // Anchors are fractions of the parent, so the pointer is measured in the parent's rectangle.
  if (RectTransform* h = handleRect.get(); h && h->object().parent()) {
    area = h->object().parent()->getComponent<RectTransform>();
  } else if (RectTransform* fr = fillRect.get(); fr && fr->object().parent()) {
    area = fr->object().parent()->getComponent<RectTransform>();
  }
  if (!area) area = getComponent<RectTransform>();
  if (!area) return;
  auto local = area->screenToLocal(screen);
  if (!local) return;
  int axis = direction >= bottomToTop ? 1 : 0;
  LayoutRect r = area->rect();
  if (r.size[axis] <= 0) return;
  // In an area from -100 with size 200, a pointer at 50 gives 0.75, or 0.25 after the reversal
  // below.
  float t = std::clamp(((*local)[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
  if (direction == rightToLeft || direction == topToBottom) t = 1 - t;
  setNormalizedValue(t);
}

void Slider::onPointerDown(const PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (isInteractable()) follow(e.position);
}

void Slider::onDrag(const PointerEvent& e) {
  if (isInteractable()) follow(e.position);
}

}  // namespace hf
