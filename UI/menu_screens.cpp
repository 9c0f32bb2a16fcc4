#include "UI/menu_screens.h"

#include <string>

#include "UI/UI_Menu_Setting.h"
#include "UI/UI_PopupInfo.h"
#include "core/log.h"
#include "foundation/JsonDataGame.h"

namespace MenuScreens {

namespace {

// The toast in the current language; the English words when the table has no such text.
void NotAvailable(const char* screen) {
  hf::log::info("menu: the {} is not available yet", screen);
  if (!UI_PopupInfo::instance) return;
  std::string text = "Not available yet.";
  if (JsonDataGame::instance) {
    auto& texts = JsonDataGame::instance->dic_UIText;
    if (auto it = texts.find("message_notAvailable"); it != texts.end()) text = it->second;
  }
  UI_PopupInfo::instance->Show(text);
}

}  // namespace

void ShowShop() {
  NotAvailable("shop");
}
void ShowMailbox() {
  NotAvailable("mailbox");
}
void ShowSetting() {
  if (UI_Menu_Setting::instance) {
    UI_Menu_Setting::instance->Show();
  } else {
    NotAvailable("settings screen");
  }
}
void ShowDailyGift() {
  NotAvailable("daily gift");
}

// Without the online services there are no posts, and the mailbox's dot stays dark.
void RequestPosts() {}

}  // namespace MenuScreens
