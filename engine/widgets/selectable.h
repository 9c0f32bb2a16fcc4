#pragma once
// Selectable: the base of the controls. It tints its target graphic by state (normal, pressed,
// disabled) and tells whether it can be used: its own interactable flag and every canvas group
// above it must allow it.
#include "core/ref.h"
#include "scene/component.h"
#include "widgets/graphic.h"
#include "widgets/pointer.h"

namespace hf {

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // empty: the graphic on this object, if any
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.6f, 0.6f, 0.6f, 1};  // linear (about 78% on screen)
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  float fadeDuration = 0.1f;  // seconds of unscaled time

  void describe(Fields& f) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  bool isInteractable() const;
  bool isPressed() const { return pressed_ && inside_; }

  bool handlesPress() const override { return true; }
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPressInside(bool inside) override { inside_ = inside; }

 protected:
  Graphic* target() const;
  // The tint for the present state, and jumps straight to it (no fade).
  Color stateColor() const;
  void snapTint();

 private:
  bool pressed_ = false;
  bool inside_ = false;
  Color current_{1, 1, 1, 1};
};

}  // namespace hf
