#pragma once
// Rewarded video ads for three rewards: the shop's free gold, the daily gift's bonus and the
// doubled clear reward. One ad is kept loaded ahead; a request names its reward, and the payment
// of all three is written here, 0.1 s after the ad service reports the reward.
//
// A request that finds no ad says "An advertisement is loading." and, when no load is under way,
// starts one; an ad left early loads the next at once. So neither an ad closed before its end nor
// a failed load leaves the player without ads for the rest of the run.
#include <memory>
#include <string>

#include "ads/rewarded_ads.h"
#include "core/sequence.h"
#include "scene/component.h"
#include "scene/object.h"

class UI_HouseAd;

class AdvertingCtrl : public hf::Component {
  HF_COMPONENT(AdvertingCtrl)

 public:
  enum class MyRewardState { Reward_FreeGold = 0, Reward_DayGift = 1, Reward_ClearGoldX2 = 2 };

  static hf::Ref<AdvertingCtrl> instance;  // the first one made
  static constexpr const char* kLoadingText = "An advertisement is loading.";

  std::string _adUnitId = "halfturn-rewarded-gold";
  std::shared_ptr<hf::ads::RewardedAd> rewardedAd;
  MyRewardState myState = MyRewardState::Reward_FreeGold;
  hf::Ref<hf::Object> obj_adBack;  // a full-screen backdrop; only ever hidden here
  hf::Ref<UI_HouseAd> houseAd;     // the screen that plays the house's advertisements
  bool isShowAd = false;           // a reward was earned and the app has not paused since

  void Show_RewardAD(MyRewardState myRewardState);
  // True when an ad can be shown now; otherwise starts a load and answers false.
  bool IsReadyRewardAD();
  // Drops the held ad and loads a new one.
  void LoadRewardedAd();
  hf::Sequence Reward_Complete();
  // Logging handlers for an ad's events (its value, impression, click, opening and closing).
  void RegisterEventHandlers(hf::ads::RewardedAd& ad);

  // A load has been asked for and has not answered yet.
  bool isLoading() const { return loading_; }
  // The service the ads come from; the house's own unless a test gives another before start.
  void setService(std::unique_ptr<hf::ads::RewardedAdService> service);

  void describe(hf::Fields& f) override;
  void awake() override;
  void onEnable() override;
  void onApplicationPause(bool paused) override;

 private:
  void OnRewarded();
  void PayClearGoldX2();
  void PayDayGift();

  std::unique_ptr<hf::ads::RewardedAdService> service_;
  bool initialized_ = false;
  bool loading_ = false;
  int loadGeneration_ = 0;  // answers to a load that a newer one replaced are dropped
};
