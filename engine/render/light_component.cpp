/*
 * Mirrors a light component into the RenderWorld. awake registers it with the render system, and
 * sync creates the world's light on first use, then copies the component's fields and the object's
 * transform into it. id_ is 0 while no world light exists, and onDestroy removes the light if
 * there is one.
 */
#include "render/light_component.h"

#include "render/render_system.h"
#include "scene/transform.h"

namespace hf {

HF_REGISTER_COMPONENT(Light);

void Light::describe(Fields& f) {
  f("kind", type);  // 0 directional, 1 point
  f("color", color);
  f("intensity", intensity);
  f("range", range);
  f("shadows", shadows);  // 0 none, 1 hard, 2 soft
  f("shadowStrength", shadowStrength);
  // Passed through a signed 64-bit value, which holds all 32 bits: a full mask is 4294967295
  // rather than -1, and narrows back unchanged.
  std::int64_t mask = cullingMask;
  f("cullingMask", mask);
  cullingMask = std::uint32_t(mask);
}

void Light::awake() {
  RenderSystem::of(runtime()).track(this);
}

void Light::onDestroy() {
  if (id_) RenderSystem::of(runtime()).world().removeLight(id_);
  id_ = 0;
}

void Light::sync(RenderWorld& world) {
  // The two kinds are added and set through different calls, so a light whose type has changed is
  // removed and made afresh under a new id.
  if (id_ && madeAs_ != type) {
    world.removeLight(id_);
    id_ = 0;
  }
  if (type == LightType::directional) {
    DirectionalLight l;
    // The component shines along forward, while the world wants the direction back toward the
    // light.
    l.towardLight = -transform().forward();
    l.color = color;
    l.intensity = intensity;
    l.shadows = shadows;
    l.shadowStrength = shadowStrength;
    l.layerMask = cullingMask;
    // Disabling only switches the world's light off, so its id survives until it is enabled again.
    l.enabled = shown_;
    if (!id_) id_ = world.addDirectionalLight(l);
    world.setDirectionalLight(id_, l);
  } else {
    PointLight l;
    l.position = transform().position();
    l.color = color;
    l.intensity = intensity;
    l.range = range;
    l.layerMask = cullingMask;
    l.enabled = shown_;
    if (!id_) id_ = world.addPointLight(l);
    world.setPointLight(id_, l);
  }
  madeAs_ = type;
}

}  // namespace hf
