#include "widgets/canvas_group.h"

namespace hf {

void CanvasGroup::describe(Fields& f) {
  f("alpha", alpha);
  f("interactable", interactable);
  f("blocksRaycasts", blocksRaycasts);
  f("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace hf
