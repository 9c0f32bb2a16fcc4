#include "online/DailyGiftCheck.h"

#include "UI/UI_Gold_InMenu.h"
#include "UI/UI_PopupWindow.h"
#include "UI/daily_reset.h"
#include "core/log.h"
#include "foundation/Manager_Gold.h"
#include "online/AdvertingCtrl.h"
#include "online/DailyGiftManager.h"

void DailyGiftCheck::describe(hf::Fields& f) {
  f("img_check", img_check, hf::Fields::required);
  f("img_active", img_active, hf::Fields::required);
  f("particleImage_gold", particleImage_gold, hf::Fields::required);
  f("particleImage_active", particleImage_active, hf::Fields::required);
  f("gold", gold, hf::Fields::required);
}

int DailyGiftCheck::GoldAmount() const {
  auto amount = DailyReset::ParseCount(gold->text(), 0, 1'000'000);
  if (!amount) {
    hf::log::error("daily gift {}: the amount \"{}\" is not a whole number", object().name(),
                   gold->text());
    return 0;
  }
  return *amount;
}

void DailyGiftCheck::RececieDailyGift() {
  DailyGiftManager& manager = *DailyGiftManager::instance;
  if (manager.giftCount != 0) return;
  manager.giftCount = 1;
  manager.receive_btn->setActive(false);
  manager.ad_rceive_btn->setActive(true);
  img_check->setActive(true);
  isReceive = true;
  Gold_Charge();
  manager.SaveGiftCount();
  manager.SaveCheckPoint();
}

void DailyGiftCheck::Gold_Charge() {
  DailyGiftManager& manager = *DailyGiftManager::instance;
  particleImage_gold->object().setActive(true);
  particleImage_gold->setStart(transform());
  particleImage_gold->play();
  manager.myGiftGold = GoldAmount();
  // The menu's counter counts the gift in and holds the wallet's amount from the count's start;
  // with the counter out of sight the wallet takes it at once.
  auto& counter = UI_Gold_InMenu::instance;
  if (counter && counter->object().activeInHierarchy()) {
    counter->AddGold(manager.myGiftGold);
  } else {
    Manager_Gold::instance->AddGold(manager.myGiftGold);
  }
}

// The bonus counts as taken only once the video has paid it (the ad controller marks it then),
// so a video left early leaves it open.
void DailyGiftCheck::Ad_RececieDailyGift() {
  AdvertingCtrl& ads = *AdvertingCtrl::instance;
  if (!ads.IsReadyRewardAD()) {
    UI_PopupWindow::instance->Show_Popup_OK(AdvertingCtrl::kLoadingText, nullptr);
    return;
  }
  DailyGiftManager::instance->myGiftGold = GoldAmount();
  ads.Show_RewardAD(AdvertingCtrl::MyRewardState::Reward_DayGift);
}

void DailyGiftCheck::DailyStart() {
  particleImage_active->setActive(true);
  img_active->setActive(true);
  DailyGiftManager::instance->receive_btn->setActive(true);
}

HF_REGISTER_COMPONENT(DailyGiftCheck);
