/*
 * Exposes the group's settings as fields and lets tweens read and write alpha by channel name;
 * other names read as nullopt and are ignored on write.
 */
#include "widgets/canvas_group.h"

namespace hf {

void CanvasGroup::describe(Fields& f) {
  f("alpha", alpha);
  f("interactable", interactable);
  f("blocksRaycasts", blocksRaycasts);
  f("ignoreParentGroups", ignoreParentGroups);
}

std::optional<float> CanvasGroup::tweenFloat(std::string_view name) const {
  if (name == channel::alpha) return alpha;
  return std::nullopt;
}

void CanvasGroup::setTweenFloat(std::string_view name, float value) {
  if (name == channel::alpha) alpha = value;
}

}  // namespace hf
