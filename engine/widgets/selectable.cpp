/*
 * Works out the control's tint from its flags and groups each frame and fades the target graphic
 * toward it. Since the state is computed anew, a canvas group changed above shows at the next
 * update(). awake(), onEnable() and onDisable() jump to the tint instead.
 */
#include "widgets/selectable.h"

#include <algorithm>

#include "core/clock.h"
#include "scene/object.h"
#include "widgets/canvas_group.h"

namespace hf {

void Selectable::describe(Fields& f) {
  f("interactable", interactable);
  f("targetGraphic", targetGraphic);
  f("normalColor", normalColor);
  f("pressedColor", pressedColor);
  f("disabledColor", disabledColor);
  f("fadeDuration", fadeDuration);
}

void Selectable::awake() {
  snapTint();
}
void Selectable::onEnable() {
  snapTint();
}

void Selectable::onDisable() {
  // Forgets a held press, so the control does not come back looking pressed.
  pressed_ = inside_ = false;
  snapTint();
}

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return getComponent<Graphic>();
}

bool Selectable::isInteractable() const {
  if (!interactable) return false;
  for (const Object* o = &object(); o; o = o->parent()) {
    if (auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
      if (!g->interactable) return false;
      // This group's own flag was tested first; the groups above it no longer count.
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

Color Selectable::stateColor() const {
  if (!isInteractable()) return disabledColor;
  return isPressed() ? pressedColor : normalColor;
}

void Selectable::snapTint() {
  current_ = stateColor();
  if (Graphic* g = target()) g->setTint(current_);
}

void Selectable::update() {
  Color want = stateColor();
  if (current_ == want) return;
  float dt = static_cast<float>(frameTime().unscaledDelta);
  // A share of what is left, not of the whole way: 0.016 s of a 0.1 s fade covers 16% of the
  // remaining difference.
  float k = fadeDuration > 0 ? std::min(1.0f, dt / fadeDuration) : 1.0f;
  // Fades toward the state's tint; close enough counts as there.
  Vec4 c = glm::mix(current_.vec(), want.vec(), k);
  current_ =
      glm::all(glm::lessThan(glm::abs(c - want.vec()), Vec4(1e-3f))) ? want : Color::fromVec(c);
  if (Graphic* g = target()) g->setTint(current_);
}

void Selectable::onPointerDown(const PointerEvent&) {
  pressed_ = inside_ = true;
}

void Selectable::onPointerUp(const PointerEvent&) {
  pressed_ = inside_ = false;
}

}  // namespace hf
