/*
 * Pushes one stored colour into the mesh's material, whether it comes from a direct call or a
 * tween.
 */
#include "puzzles/MeshColor.h"

#include "render/mesh_renderer.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(MeshColor);

void MeshColor::setColor(hf::Color color) {
  color_ = color;
  apply();
}

void MeshColor::apply() {
  auto* mesh = getComponent<hf::MeshRenderer>();
  if (!mesh) return;
  hf::Material& m = mesh->material();
  m.baseColor = color_;
  // With glow 2, a red of 0.5 gives an emission of 1; alpha is not scaled.
  m.emission = hf::Color(color_.r * glow, color_.g * glow, color_.b * glow, 1);
}

std::optional<hf::Color> MeshColor::tweenColor(std::string_view name) const {
  if (name == hf::channel::color) return color_;
  // Channels other than colour report no value.
  return std::nullopt;
}

void MeshColor::setTweenColor(std::string_view name, hf::Color value) {
  if (name == hf::channel::color) setColor(value);
}

void MeshColor::describe(hf::Fields& f) {
  f("color", color_);
  f("glow", glow);
}
