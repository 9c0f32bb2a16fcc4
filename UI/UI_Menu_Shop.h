#pragma once
// The shop screen: free gold for watching a rewarded video, at most eight times per calendar day
// of the local clock. The day's remaining count lives in the preference store ("RemainingAds",
// with the date-time of its last reset in "LastResetTimeAd"); the first start of a new day sets
// it to 8. A red dot on the menu's shop button and on the screen shows while videos are left.
//
// The count drops only when the ad controller reports a watched video (Free_RewardAd), never at
// the press: a video left early or not ready costs nothing.
#include <string>

#include "core/clock.h"
#include "scene/component.h"
#include "scene/object.h"
#include "widgets/label.h"

class UI_Menu_Shop : public hf::Component {
  HF_COMPONENT(UI_Menu_Shop)

 public:
  static hf::Ref<UI_Menu_Shop> instance;  // the first one made
  static constexpr const char* AdsKey = "RemainingAds";
  static constexpr const char* ResetKey = "LastResetTimeAd";
  static constexpr int kAdsPerDay = 8;

  hf::Ref<hf::Object> obj_root;
  hf::Ref<hf::Object> obj_noti_freeGold;  // the screen's own dot; the menu's is UI_MenuCtrl's
  hf::Ref<hf::Label> tmp_free;            // "Left today 8/8"; may be empty
  hf::Ref<hf::Label> tmp_amount;          // the free gold of one video; may be empty

  int remainingAds = 0;
  hf::LocalDateTime lastResetTime{1, 1, 1, 0, 0, 0};

  void Show();
  void Click_Close();
  void Click_Gold_Free();
  // Pays one watched video: the day's count, the store, the label, the wallet and the popup.
  void Free_RewardAd();
  void LoadAds();
  void ResetValue();
  void UpdateText();
  void SaveAds();

  void describe(hf::Fields& f) override;
  void awake() override;
  void start() override;

 private:
  void ShowDots(bool shown);
};
