/*
 * Turns a pointer click, the bound "click" method or a direct call into onClick, provided the
 * button is interactable.
 */
#include "widgets/button.h"

namespace hf {

void Button::describe(Fields& f) {
  Selectable::describe(f);
  f("onClick", onClick);
  f.method("click", [this] { click(); });
}

void Button::onPointerClick(const PointerEvent&) {
  click();
}

void Button::click() {
  if (!isInteractable()) return;
  onClick.invoke();
}

}  // namespace hf
