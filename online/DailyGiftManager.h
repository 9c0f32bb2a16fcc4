#pragma once
// The daily gift: nine day cells of gold. Once per calendar day of the local clock the player
// claims the current cell and may then watch a video for the same amount again. A new day moves
// to the next cell only when the current one was claimed; after the ninth the cycle starts again
// at the first with every mark cleared. The panel opens by itself when the main scene starts and
// today's gift or bonus is still open.
//
// Kept in the preference store: "GiftCount" and "DailyCount" (JSON numbers as text),
// "IsReceive_<i>" and "IsAdReceive_<i>" (1 or 0) and "LastResetTime" (the local date-time of the
// last roll-over). A count that cannot be read, or a day outside 0..8, reads as absent.
#include <vector>

#include "core/clock.h"
#include "online/DailyGiftCheck.h"
#include "scene/component.h"
#include "scene/object.h"

class DailyGiftManager : public hf::Component {
  HF_COMPONENT(DailyGiftManager)

 public:
  static hf::Ref<DailyGiftManager> instance;  // the first one made
  static constexpr const char* saveGiftKey = "GiftCount";
  static constexpr const char* saveDailyKey = "DailyCount";
  static constexpr const char* saveResetKey = "LastResetTime";
  static constexpr int kDays = 9;

  hf::Ref<hf::Object> root;
  hf::Ref<hf::Object> receive_btn;    // the claim
  hf::Ref<hf::Object> ad_rceive_btn;  // the video bonus
  std::vector<hf::Ref<DailyGiftCheck>> daily_list;
  hf::LocalDateTime lastResetTime{1, 1, 1, 0, 0, 0};
  int giftCount = 0;   // 1 once today's gift is claimed
  int dailyCount = 0;  // the current cell, 0..8
  int myGiftGold = 0;  // the current cell's amount, as the claim and the bonus pay it
  bool isReset = false;

  void Show();
  void Click_Close();
  void Click_Recive();
  void Click_Ad_Recive();
  // The day roll-over test.
  void ResetValue();
  void DailyReset();
  void Check_DailyGift();
  void LoadGiftCount();
  void LoadDailyCount();
  void LoadCheckPoint();
  void SaveGiftCount();
  void SaveDailyCount();
  void SaveCheckPoint();

  DailyGiftCheck& CurrentCell();

  void describe(hf::Fields& f) override;
  void awake() override;
  void start() override;
};

// Two parts of the panel that have no behaviour of their own.
class UI_DailyGift_Ctrl : public hf::Component {
  HF_COMPONENT(UI_DailyGift_Ctrl)
};
class UI_DailyGift_Item : public hf::Component {
  HF_COMPONENT(UI_DailyGift_Item)
};
