#pragma once
// The five tip panels of the early stages. A panel stays open until its close button.
#include "scene/component.h"
#include "scene/object.h"

class UI_TipCtrl : public hf::Component {
  HF_COMPONENT(UI_TipCtrl)

 public:
  static hf::Ref<UI_TipCtrl> instance;

  hf::Ref<hf::Object> obj_tip1, obj_tip2, obj_tip3, obj_tip4, obj_tip5;

  void Show_Tip1();
  void Show_Tip2();
  void Show_Tip3();
  void Show_Tip4();  // also marks tip 4 shown on the inventory
  void Show_Tip5();
  void Click_Close_Tip1();
  void Click_Close_Tip2();
  void Click_Close_Tip3();
  void Click_Close_Tip4();
  void Click_Close_Tip5();

  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  void Show(hf::Ref<hf::Object>& tip);
  void Close(hf::Ref<hf::Object>& tip);
};
