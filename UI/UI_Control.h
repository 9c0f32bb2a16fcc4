#pragma once
// The in-play buttons: zoom back, the close-up's back panel with its close button, and pause.
#include "scene/component.h"
#include "scene/object.h"
#include "widgets/label.h"

class UI_Control : public hf::Component {
  HF_COMPONENT(UI_Control)

 public:
  static hf::Ref<UI_Control> instance;

  hf::Ref<hf::Object> obj_zoomBackButton;
  hf::Ref<hf::Object> obj_viewBack;  // holds the close-up's close button
  bool isObjectView = false;         // obj_viewBack is shown
  hf::Ref<hf::Label> _text;          // when set, the frame rate is capped at 60; may be empty

  // Ignored while a scripted tween moves an object.
  void Click_Back();
  void Click_ViewClose();
  void Click_Menu();
  void Set_ViewButton(bool _act);
  void Set_Button_Normal();
  void Set_Button_Zoom();

  void awake() override;
  void onEnable() override;
  void describe(hf::Fields& f) override;

 private:
  bool faded_ = false;
};
