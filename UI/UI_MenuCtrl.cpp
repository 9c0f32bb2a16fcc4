/*
 * Switches the main menu's root and the gold counter together, and passes the state of the two
 * notification dots on to their objects. Code such as the shop reaches it through the static
 * instance, which the first awake fills.
 */
#include "UI/UI_MenuCtrl.h"

#include "UI/ScreenState.h"
#include "UI/UI_Gold_InMenu.h"
#include "scene/object.h"

hf::Ref<UI_MenuCtrl> UI_MenuCtrl::instance;

void UI_MenuCtrl::awake() {
  if (!instance) instance = this;
}

void UI_MenuCtrl::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("obj_noti_dailyCheck", obj_noti_dailyCheck, hf::Fields::required);
  f("obj_noti_freeGold", obj_noti_freeGold, hf::Fields::required);
  f.method("Show_Menu", [this] { Show_Menu(); });
  f.method("Close_Menu", [this] { Close_Menu(); });
}

void UI_MenuCtrl::Show_Menu() {
  if (ScreenState::instance) ScreenState::instance->playState = ScreenState::PlayState::None;
  obj_root->setActive(true);
  if (UI_Gold_InMenu::instance) UI_Gold_InMenu::instance->Show();
}

// Leaves playState as it is; of the two methods, Show_Menu is the one that resets it.
void UI_MenuCtrl::Close_Menu() {
  obj_root->setActive(false);
  if (UI_Gold_InMenu::instance) UI_Gold_InMenu::instance->Hide();
}

void UI_MenuCtrl::SetActive_Noti_DailyCheck(bool active) {
  obj_noti_dailyCheck->setActive(active);
}

void UI_MenuCtrl::SetActive_Noti_FreeGold(bool active) {
  obj_noti_freeGold->setActive(active);
}

HF_REGISTER_COMPONENT(UI_MenuCtrl);
