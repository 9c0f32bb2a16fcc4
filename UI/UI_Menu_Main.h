#pragma once
// The main menu's own buttons: the shop, the mailbox, the settings and the daily gift. Each
// sounds, then opens its screen; a screen that is not in the game yet says so politely.
#include "scene/component.h"

class UI_Menu_Main : public hf::Component {
  HF_COMPONENT(UI_Menu_Main)

 public:
  void Click_Shop();
  void Click_MailBox();
  void Click_Setting();
  void Click_DailyGift();

  void start() override;
  void describe(hf::Fields& f) override;
};
