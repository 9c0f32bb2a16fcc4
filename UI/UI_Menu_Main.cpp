/*
 * Turns the main menu's button clicks into ScreenLinks calls, each after the click sound, so this
 * component holds no reference to the screens it opens. Posts are requested at start, without
 * waiting for a click on the mailbox.
 */
#include "UI/UI_Menu_Main.h"

#include "UI/ScreenLinks.h"
#include "foundation/AudioCtrl.h"

using AudioData::UI_data;

namespace {
void Sound() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
}
}  // namespace

void UI_Menu_Main::start() {
  ScreenLinks::RequestPosts();
}

void UI_Menu_Main::describe(hf::Fields& f) {
  f.method("Click_Shop", [this] { Click_Shop(); });
  f.method("Click_MailBox", [this] { Click_MailBox(); });
  f.method("Click_Setting", [this] { Click_Setting(); });
  f.method("Click_DailyGift", [this] { Click_DailyGift(); });
}

void UI_Menu_Main::Click_Shop() {
  Sound();
  ScreenLinks::ShowShop();
}
void UI_Menu_Main::Click_MailBox() {
  Sound();
  ScreenLinks::ShowMailbox();
}
void UI_Menu_Main::Click_Setting() {
  Sound();
  ScreenLinks::ShowSetting();
}
void UI_Menu_Main::Click_DailyGift() {
  Sound();
  ScreenLinks::ShowDailyGift();
}

HF_REGISTER_COMPONENT(UI_Menu_Main);
