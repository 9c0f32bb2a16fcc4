#pragma once
// The lights that come on when a stage is cleared. The newest one wins and destroys the older.
#include "scene/component.h"

class ClearLightCtrl : public hf::Component {
  HF_COMPONENT(ClearLightCtrl)

 public:
  static hf::Ref<ClearLightCtrl> instance;

  hf::Ref<hf::Object> obj_root;  // hidden until a clear

  void Show_Light();
  void Hide_Light();

  void awake() override;
  void describe(hf::Fields& f) override;
};
