#pragma once
// The colour of a mesh as a puzzle changes it: an LED, a lamp, a key's label. The colour is the
// mesh's base colour and, times `glow`, its emission, so a lit lamp shines into the bloom and
// black is dark glass. It sits beside the object's MeshRenderer; tweens reach it through the
// colour channel.
#include "motion/tweenable.h"
#include "scene/component.h"

class MeshColor : public hf::Component, public hf::Tweenable {
  HF_COMPONENT(MeshColor)

 public:
  float glow = 2;  // emission per unit of colour; 0 for a mesh with no light of its own

  hf::Color color() const { return color_; }
  void setColor(hf::Color color);

  std::optional<hf::Color> tweenColor(std::string_view name) const override;
  void setTweenColor(std::string_view name, hf::Color value) override;

  void awake() override { apply(); }
  void describe(hf::Fields& f) override;

 private:
  void apply();
  hf::Color color_{1, 1, 1, 1};
};
