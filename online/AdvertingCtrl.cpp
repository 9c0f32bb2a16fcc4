/*
 * Loads one rewarded ad at a time, shows it on request and pays the reward for the purpose it was
 * asked for. Show_RewardAD keeps that purpose in myState; the ad's reward callback leads to
 * OnRewarded, and after a short wait Reward_Complete reads myState and pays by it. The next ad is
 * requested as soon as one has paid, or has closed and cannot be shown again. The load and show
 * callbacks hold a Ref to this component and test it, as they may arrive after it is gone.
 */
#include "online/AdvertingCtrl.h"

#include "UI/UI_MenuCtrl.h"
#include "UI/UI_Menu_Shop.h"
#include "UI/UI_PopupWindow.h"
#include "core/log.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Game.h"
#include "foundation/Manager_Gold.h"
#include "foundation/ui_text_keys.h"
#include "foundation/ui_texts.h"
#include "online/DailyGiftManager.h"
#include "online/GDPA_Manager.h"
#include "online/UI_HouseAd.h"
#include "room/PlayInterface.h"

hf::Ref<AdvertingCtrl> AdvertingCtrl::instance;

namespace {

// The word the house's ad unit is asked for; it tells the service what the game is about.
constexpr const char* kKeyword = "puzzle";

void PopupGold(int gold) {
  UI_PopupWindow::instance->Show_Popup_OK(std::to_string(gold) + "\n" + uiText(ui_key::getGold),
                                          nullptr);
}

}  // namespace

void AdvertingCtrl::describe(hf::Fields& f) {
  f("_adUnitId", _adUnitId);
  f("obj_adBack", obj_adBack);
  f("houseAd", houseAd, hf::Fields::required);
}

void AdvertingCtrl::awake() {
  if (!instance) instance = this;
}

void AdvertingCtrl::setService(std::unique_ptr<hf::ads::RewardedAdService> service) {
  service_ = std::move(service);
}

void AdvertingCtrl::onEnable() {
  if (initialized_) return;
  initialized_ = true;
  // A service given through setService before the first enable is the one used; without it the
  // house ad makes one.
  if (!service_) service_ = houseAd->MakeService();
  service_->initialize([] {});
  LoadRewardedAd();
}

void AdvertingCtrl::LoadRewardedAd() {
  // The ad in hand is given up before the new request, so at most one is held, and none at all
  // while the load is under way.
  if (rewardedAd) {
    rewardedAd->destroy();
    rewardedAd.reset();
  }
  hf::log::info("Loading the rewarded ad.");
  hf::ads::AdRequest request;
  request.keywords.push_back(kKeyword);
  // With the player's consent the ad may follow the chapter they are in.
  if (GDPA_Manager::instance && Manager_Game::instance &&
      GDPA_Manager::instance->service().choice() == hf::consent::Choice::personalised)
    request.keywords.push_back("chapter_" + std::to_string(Manager_Game::instance->myChapter));
  // This flag and the number below are set before the call to load, so that an answer given from
  // inside that call finds them right.
  loading_ = true;
  // Only the latest load counts. If load 4 starts while load 3 is under way, the answer to 3 finds
  // that 3 is not 4 and is dropped, and loading_ stays true for load 4.
  int generation = ++loadGeneration_;
  hf::Ref<AdvertingCtrl> self(this);
  service_->load(_adUnitId, request,
                 [self, generation](std::shared_ptr<hf::ads::RewardedAd> ad, const std::string&) {
                   if (!self || generation != self->loadGeneration_) return;
                   self->loading_ = false;
                   // A failed load leaves no ad; the next request loads again.
                   if (ad) self->rewardedAd = std::move(ad);
                 });
}

bool AdvertingCtrl::IsReadyRewardAD() {
  if (rewardedAd && rewardedAd->canShowAd()) return true;
  // Asking has a side effect: without an ad that can be shown, each call starts a new load, which
  // takes the place of one still under way.
  LoadRewardedAd();
  return false;
}

void AdvertingCtrl::Show_RewardAD(MyRewardState state) {
  // The reward callback does not tell what the ad was for, so the purpose is kept here. It is set
  // even when no ad is ready, and the next request overwrites it.
  myState = state;
  if (!rewardedAd || !rewardedAd->canShowAd()) {
    UI_PopupWindow::instance->Show_Popup_OK(kLoadingText, nullptr);
    // With a load under way the ad is on its way; without one (a failed load, an ad left early)
    // nothing would ever bring one, so this request starts it.
    if (!loading_) LoadRewardedAd();
    return;
  }
  hf::Ref<AdvertingCtrl> self(this);
  // An ad closed before its end pays nothing; the next one is loaded at once, so that a later
  // request can succeed.
  rewardedAd->handlers.closed = [self] {
    // When the reward came first, OnRewarded has already let go of the shown ad. rewardedAd is
    // then empty or holds the next ad, so closing does not start a second load.
    if (self && self->rewardedAd && !self->rewardedAd->canShowAd()) self->LoadRewardedAd();
  };
  rewardedAd->show([self](const hf::ads::Reward&) {
    if (self) self->OnRewarded();
  });
}

void AdvertingCtrl::OnRewarded() {
  LoadRewardedAd();
  startSequence(Reward_Complete());
  isShowAd = true;
}

hf::Sequence AdvertingCtrl::Reward_Complete() {
  // Moves the payout out of the ad's own callback. myState is read only after the wait, so it is
  // the purpose set last that gets paid.
  co_await hf::waitSeconds(0.1);
  switch (myState) {
    case MyRewardState::Reward_ClearGoldX2:
      PayClearGoldX2();
      break;
    case MyRewardState::Reward_DayGift:
      PayDayGift();
      break;
    case MyRewardState::Reward_FreeGold:
      UI_Menu_Shop::instance->Free_RewardAd();
      break;
  }
}

void AdvertingCtrl::PayClearGoldX2() {
  int stage = Manager_Game::instance->myStage;
  // The stage is marked and saved before the gold is added, so a stop between the two steps loses
  // the reward rather than leaving a paid stage unmarked.
  JsonSaveData::instance->dic_stageSaveData[stage].isRecieveReward = true;
  JsonSaveData::instance->Save_StageData();
  std::string n = std::to_string(stage);
  PlayInterface::LogEvent("Stage_" + n + "_clear", "STAGE_CLEAR", "done");
  PlayInterface::LogEvent("Stage_" + n + "_Reward_2", "REWARD_2", "done");
  // The amount is the scene's getGold_clearAD as it stands; nothing is multiplied here.
  int gold = Manager_Gold::instance->getGold_clearAD;
  Manager_Gold::instance->AddGold(gold);
  PopupGold(gold);
}

void AdvertingCtrl::PayDayGift() {
  DailyGiftManager& gift = *DailyGiftManager::instance;
  DailyGiftCheck& cell = *hf::at_index(gift.daily_list, gift.dailyCount);
  // The day's cell is marked and the ad button hidden before the gold is added, so the button is
  // gone by the time the popup appears.
  cell.isAdReceive = true;
  gift.ad_rceive_btn->setActive(false);
  gift.SaveCheckPoint();
  Manager_Gold::instance->AddGold(gift.myGiftGold);
  PopupGold(gift.myGiftGold);
  if (UI_MenuCtrl::instance) UI_MenuCtrl::instance->SetActive_Noti_DailyCheck(false);
}

void AdvertingCtrl::onApplicationPause(bool paused) {
  // Acts only on the return to the game, and only once after a reward: OnRewarded sets isShowAd,
  // and this clears it.
  if (paused || !isShowAd) return;
  if (obj_adBack) obj_adBack->setActive(false);
  isShowAd = false;
}

void AdvertingCtrl::RegisterEventHandlers(hf::ads::RewardedAd& ad) {
  // Each assignment below replaces the handler the ad had before. Show_RewardAD sets its own
  // closed handler just before showing, so one set here earlier gives way to it.
  hf::Ref<AdvertingCtrl> self(this);
  ad.handlers.paid = [self](long long value, const std::string& currency) {
    if (self && self->obj_adBack) self->obj_adBack->setActive(false);
    hf::log::info("Rewarded ad paid {} {}.", value, currency);
  };
  ad.handlers.impression = [] { hf::log::info("Rewarded ad recorded an impression."); };
  ad.handlers.clicked = [] { hf::log::info("Rewarded ad was clicked."); };
  ad.handlers.opened = [] { hf::log::info("Rewarded ad full screen content opened."); };
  ad.handlers.closed = [] { hf::log::info("Rewarded ad full screen content closed."); };
  ad.handlers.failedToOpen = [](const std::string& error) {
    hf::log::info("Rewarded ad failed to open full screen content with error : {}", error);
  };
}

HF_REGISTER_COMPONENT(AdvertingCtrl);
