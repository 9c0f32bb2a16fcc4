/*
 * Turns the selected state into an outline on the mesh renderers under the object. Both setters
 * store their value and run apply, which either hands out the scaled colour or ends in clear.
 * Assigning color directly leaves the outlines as they are until apply next runs.
 */
#include "render/highlight_effect.h"

#include <algorithm>

#include "render/mesh_renderer.h"
#include "scene/fields.h"
#include "scene/object.h"

namespace hf {

HF_REGISTER_COMPONENT(HighlightEffect);

void HighlightEffect::describe(Fields& f) {
  f("color", color);
  f("seeThrough", seeThrough_);
  f("selected", selected_);
}

void HighlightEffect::setSelected(bool on) {
  selected_ = on;
  apply();
}

void HighlightEffect::setSeeThrough(float intensity) {
  seeThrough_ = std::clamp(intensity, 0.0f, 1.0f);
  apply();
}

void HighlightEffect::apply() {
  // selected_ is kept while the effect is disabled, so onEnable can bring the edge back.
  if (!selected_ || !enabled() || !object().activeInHierarchy()) return clear();
  // Strength scales the colour channels and leaves alpha alone: at 0.5 a red of 0.8 becomes 0.4,
  // and at 0 the outline is still set, but black.
  Color edge = color;
  edge.r *= seeThrough_;
  edge.g *= seeThrough_;
  edge.b *= seeThrough_;
  for (MeshRenderer* mesh : object().getComponentsInChildren<MeshRenderer>(true))
    mesh->setOutline(edge);
}

void HighlightEffect::clear() {
  for (MeshRenderer* mesh : object().getComponentsInChildren<MeshRenderer>(true))
    mesh->setOutline(std::nullopt);
}

}  // namespace hf
