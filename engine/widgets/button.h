#pragma once
// Button: a click (press and release over it, not taken by a drag) calls onClick, whose calls are
// bound in data to component methods by name. Listeners and calls run from a copy, so one may
// clear or replace the binding it was called from.
#include "widgets/selectable.h"

namespace hf {

class Button : public Selectable {
  HF_COMPONENT(Button)

 public:
  EventBinding onClick;

  void describe(Fields& f) override;
  void onPointerClick(const PointerEvent& e) override;
  // Clicks from code, as a tap would (nothing happens when not interactable).
  void click();
};

}  // namespace hf
