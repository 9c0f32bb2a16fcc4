/*
 * Forwards each request to the target screen's live instance, after testing that there is one. The
 * functions keep no state of their own, and the closing ones leave ScreenState alone, so a caller
 * such as BackKeyCtrl clears menuState itself. For the back key, TakeBackKey is asked first, and
 * the closing functions are called only if it answers false.
 */
#include "UI/ScreenLinks.h"

#include <string>

#include "UI/ScreenState.h"
#include "UI/UI_HintMenual.h"
#include "UI/UI_MenuCtrl.h"
#include "UI/UI_Menu_Achievement.h"
#include "UI/UI_Menu_Leaderboard.h"
#include "UI/UI_Menu_Mailbox.h"
#include "UI/UI_Menu_Setting.h"
#include "UI/UI_Menu_Shop.h"
#include "UI/UI_Menu_StageManager.h"
#include "UI/UI_PopupInfo.h"
#include "core/log.h"
#include "foundation/JsonDataGame.h"
#include "foundation/ui_text_keys.h"
#include "online/BackendManager.h"
#include "online/DailyGiftManager.h"
#include "online/StaticManager.h"
#include "online/UI_ConsentForm.h"
#include "online/UI_HouseAd.h"

namespace ScreenLinks {

// The toast in the current language; the English words when the table has no such text.
void NotAvailable(const std::string& what) {
  // The name goes to the log only; the toast reads the same for every screen. Logging comes first,
  // so a scene without a toast still leaves a trace.
  hf::log::info("menu: the {} is not available yet", what);
  if (!UI_PopupInfo::instance) return;
  std::string text = "Not available yet.";
  if (JsonDataGame::instance) {
    auto& texts = JsonDataGame::instance->dic_UIText;
    if (auto it = texts.find(ui_key::notAvailable); it != texts.end()) text = it->second;
  }
  UI_PopupInfo::instance->Show(text);
}

void ShowMenu() {
  // Ends the room's play state, such as zoom or search, before the menu appears; menuState is not
  // touched.
  if (ScreenState::instance) ScreenState::instance->playState = ScreenState::PlayState::None;
  if (UI_MenuCtrl::instance) UI_MenuCtrl::instance->Show_Menu();
}

bool StagePageOpen() {
  auto& stages = UI_Menu_StageManager::instance;
  // The flag alone is not enough: it can still be set while the page or an object above it is
  // inactive.
  return stages && stages->object().activeInHierarchy() && stages->isShowMenu;
}
void CloseStagePage() {
  if (UI_Menu_StageManager::instance)
    UI_Menu_StageManager::instance->Close_StageSelect_WithoutAudio();
}

void ShowShop() {
  if (UI_Menu_Shop::instance) {
    UI_Menu_Shop::instance->Show();
  } else {
    NotAvailable("shop");
  }
}
void ShowMailbox() {
  if (UI_Menu_Mailbox::instance) {
    UI_Menu_Mailbox::instance->Show();
  } else {
    NotAvailable("mailbox");
  }
}
void ShowSetting() {
  if (UI_Menu_Setting::instance) {
    UI_Menu_Setting::instance->Show();
  } else {
    NotAvailable("settings screen");
  }
}
void ShowDailyGift() {
  if (DailyGiftManager::instance) {
    DailyGiftManager::instance->Show();
  } else {
    NotAvailable("daily gift");
  }
}

void RequestPosts() {
  // Without a backend the request is dropped, with no toast.
  if (BackendManager* backend = StaticManager::Backend()) backend->Start_Get_Post_List();
}

void ShowLeaderboard() {
  // Unlike the shop or the mailbox, a missing leaderboard or achievements screen gives no toast.
  if (UI_Menu_Leaderboard::instance) UI_Menu_Leaderboard::instance->Show();
}
void ShowAchievements() {
  if (UI_Menu_Achievement::instance) UI_Menu_Achievement::instance->Show();
}

void CloseShop() {
  if (UI_Menu_Shop::instance) UI_Menu_Shop::instance->Click_Close();
}
// A game-service screen or the graphics panel open over the settings closes first.
bool CloseSetting() {
  // At most one screen is closed a call, and those lying over the settings are tried before the
  // settings themselves.
  if (UI_Menu_Leaderboard::instance && UI_Menu_Leaderboard::instance->IsOpen()) {
    UI_Menu_Leaderboard::instance->Click_Close();
  } else if (UI_Menu_Achievement::instance && UI_Menu_Achievement::instance->IsOpen()) {
    UI_Menu_Achievement::instance->Click_Close();
  } else if (UI_Menu_Setting::instance) {
    UI_Menu_Setting::instance->Click_Close();
  }
  auto& setting = UI_Menu_Setting::instance;
  // Asked after the closing, so it tells what is left: closing the leaderboard over open settings
  // gives false. With no settings screen the answer is true, which lets the caller clear its
  // recorded state.
  return !setting || !setting->IsOpen();
}
void ClosePost() {
  if (UI_Menu_Mailbox::instance) UI_Menu_Mailbox::instance->Click_Close();
}
void CloseDailyGift() {
  if (DailyGiftManager::instance) DailyGiftManager::instance->Click_Close();
}

bool TakeBackKey() {
  // The advertisement comes before the consent form, so one press never reaches both.
  if (UI_HouseAd::instance && UI_HouseAd::instance->isPlaying()) {
    UI_HouseAd::instance->Click_Close();
    return true;
  }
  // The form is not closed here; true merely uses up the press.
  return UI_ConsentForm::instance && UI_ConsentForm::instance->isOpen();
}

bool HintVideoOpen() {
  auto& panel = UI_HintMenual::instance;
  // As with the stage page, the panel must be both active and flagged as shown.
  return panel && panel->object().activeInHierarchy() && panel->isShow;
}
void CloseHintVideo() {
  if (UI_HintMenual::instance) UI_HintMenual::instance->Click_Close();
}

}  // namespace ScreenLinks
