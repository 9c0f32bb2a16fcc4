#pragma once
// Components with tweenable channels, standing in for the renderer's and the widgets'.
#include <optional>
#include <string_view>

#include "motion/tweenable.h"
#include "scene/component.h"

namespace hf::test {

// A lamp: a main colour and an emission colour.
class Lamp : public Component, public Tweenable {
  HF_COMPONENT(Lamp)
 public:
  Color color{1, 1, 1, 1};
  Color emission{0, 0, 0, 1};
  void describe(Fields& f) override {
    f("color", color);
    f("emission", emission);
  }
  std::optional<Color> tweenColor(std::string_view name) const override {
    if (name == channel::color) return color;
    if (name == channel::emission) return emission;
    return std::nullopt;
  }
  void setTweenColor(std::string_view name, Color c) override {
    (name == channel::color ? color : emission) = c;
  }
};

// A group with an opacity of its own and a fill amount.
class Group : public Component, public Tweenable {
  HF_COMPONENT(Group)
 public:
  float alpha = 1, fill = 0;
  std::optional<float> tweenFloat(std::string_view name) const override {
    if (name == channel::alpha) return alpha;
    if (name == channel::fill) return fill;
    return std::nullopt;
  }
  void setTweenFloat(std::string_view name, float v) override {
    (name == channel::alpha ? alpha : fill) = v;
  }
};

}  // namespace hf::test
