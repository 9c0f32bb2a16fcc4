#pragma once
// The main scene's main light, switched by the room's start and by light steps.
#include "render/light_component.h"
#include "scene/component.h"

class RoomLightCtrl : public hf::Component {
  HF_COMPONENT(RoomLightCtrl)

 public:
  static hf::Ref<RoomLightCtrl> instance;

  hf::Ref<hf::Light> light_main;

  // Shows or hides the light's object.
  void SetActive_Light(bool active);

  void awake() override;
  void describe(hf::Fields& f) override;
};
