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

std::optional<Color> Graphic::tweenColor(std::string_view name) const {
  if (name == channel::color) return color;
  return std::nullopt;
}

void Graphic::setTweenColor(std::string_view name, Color value) {
  if (name == channel::color) color = value;
}

Color Graphic::drawColor() const {
  return Color::fromVec(color.vec() * tint_.vec());
}

}  // namespace hf
