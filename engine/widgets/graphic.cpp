#include "widgets/graphic.h"

#include "scene/object.h"
#include "widgets/rect_transform.h"

namespace hf {

void Graphic::describe(Fields& f) {
  f("color", color);
  f("raycastTarget", raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
  return getComponent<RectTransform>();
}

Color Graphic::drawColor() const {
  return Color::fromVec(color.vec() * tint_.vec());
}

}  // namespace hf
