#pragma once
// A light on an object. A directional light shines along the object's forward (+z); a point light
// sits at the object's position. Lights while enabled and active in the hierarchy.
#include "render/light.h"
#include "render/render_world.h"
#include "scene/component.h"

namespace hf {

enum class LightType { directional, point };

class Light : public Component {
  HF_COMPONENT(Light)
 public:
  LightType type = LightType::directional;
  Color color{1, 0.86f, 0.68f, 1};
  float intensity = 0.62f;
  float range = 20;                       // point lights only
  ShadowMode shadows = ShadowMode::soft;  // directional lights only
  float shadowStrength = 1;
  std::uint32_t cullingMask = ~0u;

  RenderId id() const { return id_; }
  void sync(RenderWorld& world);

  void describe(Fields& f) override;
  void awake() override;
  void onEnable() override { shown_ = true; }
  void onDisable() override { shown_ = false; }
  void onDestroy() override;

 private:
  RenderId id_ = 0;
  LightType madeAs_ = LightType::directional;
  bool shown_ = false;
};

}  // namespace hf
