#pragma once
// The scene's ambient light, the colour behind every camera and the depth of field switch. The
// newest active one counts.
#include "render/light.h"
#include "scene/component.h"

namespace hf {

class RenderWorld;

class RenderSettings : public Component {
  HF_COMPONENT(RenderSettings)
 public:
  Color ambientSky = Ambient{}.sky;
  Color ambientGround = Ambient{}.ground;
  Color background{0, 0, 0, 1};
  bool depthOfField = false;
  float depthOfFieldRadius = 0.015f;  // of the screen's height

  void setDepthOfField(bool on) { depthOfField = on; }
  void sync(RenderWorld& world) const;

  void describe(Fields& f) override;
  void awake() override;
};

}  // namespace hf
