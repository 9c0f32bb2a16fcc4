/*
 * Runs the shop's daily allowance of rewarded ads that pay free gold. start loads the stored
 * count, refills it on a new day and sets the dots and texts from the result. Click_Gold_Free asks
 * for an ad while some are left, and Free_RewardAd books the reward. remainingAds is the shared
 * count, kept in the preference store under AdsKey.
 */
#include "UI/UI_Menu_Shop.h"

#include "UI/ScreenState.h"
#include "UI/UI_MenuCtrl.h"
#include "UI/UI_PopupWindow.h"
#include "UI/daily_reset.h"
#include "core/log.h"
#include "device/preferences.h"
#include "foundation/AudioCtrl.h"
#include "foundation/Manager_Gold.h"
#include "foundation/ui_text_keys.h"
#include "foundation/ui_texts.h"
#include "online/AdvertingCtrl.h"
#include "room/PlayInterface.h"

using AudioData::UI_data;

hf::Ref<UI_Menu_Shop> UI_Menu_Shop::instance;

namespace {
void PlayLight() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
}
}  // namespace

void UI_Menu_Shop::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("obj_noti_freeGold", obj_noti_freeGold, hf::Fields::required);
  f("tmp_free", tmp_free);
  f("tmp_amount", tmp_amount);
  f.method("Show", [this] { Show(); });
  f.method("Click_Close", [this] { Click_Close(); });
  f.method("Click_Gold_Free", [this] { Click_Gold_Free(); });
}

void UI_Menu_Shop::awake() {
  if (!instance) instance = this;
}

void UI_Menu_Shop::start() {
  // The order matters: ResetValue may replace the count LoadAds has just read, and the dots and
  // text must show the final one.
  LoadAds();
  ResetValue();
  ShowDots(remainingAds > 0);
  if (tmp_amount && Manager_Gold::instance)
    tmp_amount->setText("+" + std::to_string(Manager_Gold::instance->getGold_free));
  UpdateText();
}

void UI_Menu_Shop::LoadAds() {
  hf::log::info("remainingAds LoadAds");
  auto& prefs = hf::preferences();
  if (!prefs.hasKey(AdsKey)) {
    hf::log::info("remainingAds dont has");
    return;
  }
  // A count that is not a whole number of the day's range was not written by the game: it reads
  // as absent.
  int stored = prefs.getInt(AdsKey, -1);
  // Both ends are valid: 0 means the day's ads are used up, kAdsPerDay that none is. On an early
  // return remainingAds keeps the value it had.
  if (stored < 0 || stored > kAdsPerDay) {
    hf::log::warn("remainingAds: the stored count is unreadable and counts as absent");
    return;
  }
  remainingAds = stored;
  hf::log::info("remainingAds : {}", remainingAds);
}

void UI_Menu_Shop::ResetValue() {
  auto& prefs = hf::preferences();
  std::string stored = prefs.getString(ResetKey);
  if (auto last = DailyReset::ParseDateTime(stored)) lastResetTime = *last;
  hf::LocalDateTime now = DailyReset::Now();
  // On the same day nothing is written, so the loaded count stands. On a new day the count and the
  // time are both stored, which keeps a later start that day from refilling it again.
  if (!DailyReset::IsNewDay(stored, now)) return;
  remainingAds = kAdsPerDay;
  UpdateText();
  lastResetTime = now;
  prefs.setInt(AdsKey, remainingAds);
  prefs.setString(ResetKey, DailyReset::DateTimeText(lastResetTime));
}

void UI_Menu_Shop::ShowDots(bool shown) {
  // The menu's dot and the shop's own change together; the menu's is skipped when there is no
  // menu.
  if (UI_MenuCtrl::instance) UI_MenuCtrl::instance->SetActive_Noti_FreeGold(shown);
  obj_noti_freeGold->setActive(shown);
}

void UI_Menu_Shop::Show() {
  if (ScreenState::instance) ScreenState::instance->menuState = MenuState::Menu_Shop;
  PlayLight();
  obj_root->setActive(true);
  UpdateText();
  PlayInterface::LogEvent("Shop_1", "SHOP_OPEN", "done");
}

void UI_Menu_Shop::Click_Close() {
  PlayLight();
  obj_root->setActive(false);
}

void UI_Menu_Shop::UpdateText() {
  if (tmp_free)
    tmp_free->setText(uiText(ui_key::adsLeft) + " " + std::to_string(remainingAds) + "/" +
                      std::to_string(kAdsPerDay));
}

void UI_Menu_Shop::Click_Gold_Free() {
  PlayLight();
  // Asking for an ad does not lower the count; that happens in Free_RewardAd.
  if (remainingAds <= 0) {
    UI_PopupWindow::instance->Show_Popup_OK(uiText(ui_key::limitAds), nullptr);
  } else {
    AdvertingCtrl::instance->Show_RewardAD(AdvertingCtrl::MyRewardState::Reward_FreeGold);
  }
  PlayInterface::LogEvent("Reward", "REWARD_AD", "done");
}

// Expects at least one ad left, which Click_Gold_Free tests beforehand. With remainingAds at 1,
// the count drops to 0, both dots go out, 0 is stored and the gold is added.
void UI_Menu_Shop::Free_RewardAd() {
  remainingAds = remainingAds - 1;
  if (remainingAds <= 0) ShowDots(false);
  SaveAds();
  UpdateText();
  int gold = Manager_Gold::instance->getGold_free;
  Manager_Gold::instance->AddGold(gold);
  UI_PopupWindow::instance->Show_Popup_OK(std::to_string(gold) + "\n" + uiText(ui_key::getGold),
                                          nullptr);
}

void UI_Menu_Shop::SaveAds() {
  hf::log::info("remainingAds Save!!");
  // Writes the count without the reset time, so using an ad does not affect when the next refill
  // is due.
  hf::preferences().setInt(AdsKey, remainingAds);
}

HF_REGISTER_COMPONENT(UI_Menu_Shop);
