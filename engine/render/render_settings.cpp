/*
 * Hands itself to the runtime's render system on waking; from then on that system's sync() may
 * pick it and have it push its fields into the world, whose setters ignore equal values.
 */
#include "render/render_settings.h"

#include "render/render_system.h"

namespace hf {

HF_REGISTER_COMPONENT(RenderSettings);

void RenderSettings::describe(Fields& f) {
  f("ambientSky", ambientSky);
  f("ambientGround", ambientGround);
  f("background", background);
  f("depthOfField", depthOfField);
  f("depthOfFieldRadius", depthOfFieldRadius);
}

void RenderSettings::awake() {
  RenderSystem::of(runtime()).track(this);
}

void RenderSettings::sync(RenderWorld& world) const {
  world.setAmbient({ambientSky, ambientGround});
  world.setBackground(background);
  world.setDepthOfField(depthOfField);
  world.setDepthOfFieldRadius(depthOfFieldRadius);
}

}  // namespace hf
