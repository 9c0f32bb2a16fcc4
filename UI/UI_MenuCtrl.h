#pragma once
// Shows and hides the main menu, with its gold counter, and holds the menu's two red dots.
#include "scene/component.h"

class UI_MenuCtrl : public hf::Component {
  HF_COMPONENT(UI_MenuCtrl)

 public:
  static hf::Ref<UI_MenuCtrl> instance;  // the first menu made

  hf::Ref<hf::Object> obj_root;             // the menu's root
  hf::Ref<hf::Object> obj_noti_dailyCheck;  // red dot on the daily gift
  hf::Ref<hf::Object> obj_noti_freeGold;    // red dot on the shop

  // Puts the menu in front: no play mode is left standing, and the gold counter shows.
  void Show_Menu();
  void Close_Menu();
  void SetActive_Noti_DailyCheck(bool active);
  void SetActive_Noti_FreeGold(bool active);

  void awake() override;
  void describe(hf::Fields& f) override;
};
