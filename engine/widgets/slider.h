#pragma once
// Slider: a value between minValue and maxValue (0..1 by default), shown by a fill rectangle
// that grows from one end and a handle at the value's place, both anchored inside their parents.
// A press jumps the value to the pointer and a drag follows it; setValue() calls the listeners
// only on a change and passes the value as text.
#include <functional>

#include "widgets/rect_transform.h"
#include "widgets/selectable.h"

namespace hf {

class Slider : public Selectable {
  HF_COMPONENT(Slider)

 public:
  enum Direction { leftToRight = 0, rightToLeft = 1, bottomToTop = 2, topToBottom = 3 };

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  int direction = leftToRight;
  Ref<RectTransform> fillRect;    // may be empty
  Ref<RectTransform> handleRect;  // may be empty
  EventBinding onValueChanged;

  void describe(Fields& f) override;
  void awake() override;
  void lateUpdate() override;

  float value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers).
  void setValue(float v);
  void setValueWithoutNotify(float v);
  // 0..1 along the range.
  float normalizedValue() const;
  void setNormalizedValue(float t);
  void addListener(std::function<void(float)> listener);

  bool handlesDrag() const override { return true; }
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;

 private:
  float clampValue(float v) const;
  void updateVisuals();
  void follow(Vec2 screen);
  float value_ = 0;
};

}  // namespace hf
