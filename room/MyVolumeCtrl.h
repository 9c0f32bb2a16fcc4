#pragma once
// The depth of field that blurs the room behind an object in close-up.
#include "render/render_settings.h"
#include "scene/component.h"

class MyVolumeCtrl : public hf::Component {
  HF_COMPONENT(MyVolumeCtrl)

 public:
  static hf::Ref<MyVolumeCtrl> instance;

  // The settings that hold the depth of field; empty for none, and then nothing changes.
  hf::Ref<hf::RenderSettings> volume;

  void SetActive_DepthOfField(bool isActive);

  void awake() override;
  void describe(hf::Fields& f) override;
};
