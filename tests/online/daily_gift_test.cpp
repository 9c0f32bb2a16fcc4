// The daily gift as a player meets it day by day: it opens on a day's first start, pays its cell,
// pays the bonus only after a watched video, walks its nine cells and starts again.
#include "UI/UI_MenuCtrl.h"
#include "device/preferences.h"
#include "online/DailyGiftManager.h"
#include "rewards_fixture.h"

using hf::test::RewardsScene;

namespace {

constexpr const char* kPanel = "Interface/Menu/DailyGift/Root";
const std::string kWindow = std::string(kPanel) + "/Window";

class DailyGift : public RewardsScene {
 protected:
  DailyGift() { openDailyGift = true; }
  DailyGiftManager& gift() { return *DailyGiftManager::instance; }
  std::string cell(int day) { return kWindow + "/Days/Day" + std::to_string(day); }
  bool dot() { return UI_MenuCtrl::instance->obj_noti_dailyCheck->activeSelf(); }
  bool ticked(int day) { return shown(cell(day) + "/Check"); }
  void claim() {
    tap(kWindow + "/Claim");
    frames(200);  // the menu counter counts the gift in
  }
  void startOnDay(int n) { startOn(2025, 3, n); }
};

TEST_F(DailyGift, TheFirstStartOpensItAndTheBonusPaysOnlyAfterAWatchedVideo) {
  ASSERT_TRUE(shown(kPanel));
  EXPECT_TRUE(shown(cell(1) + "/Lit"));
  EXPECT_TRUE(shown(kWindow + "/Claim"));
  EXPECT_FALSE(shown(kWindow + "/Bonus"));
  EXPECT_TRUE(dot());

  int start = gold();
  claim();
  EXPECT_EQ(gold(), start + 30);
  EXPECT_TRUE(ticked(1));
  EXPECT_FALSE(shown(kWindow + "/Claim"));
  EXPECT_TRUE(shown(kWindow + "/Bonus"));
  EXPECT_TRUE(dot());  // a claim alone leaves the dot on
  EXPECT_EQ(hf::preferences().getString("GiftCount"), "1");

  // The same day again: the panel opens for the bonus, and a second claim is refused.
  startOnDay(1);
  ASSERT_TRUE(shown(kPanel));
  EXPECT_FALSE(shown(kWindow + "/Claim"));
  EXPECT_TRUE(shown(kWindow + "/Bonus"));
  gift().CurrentCell().RececieDailyGift();
  EXPECT_EQ(gold(), start + 30);

  // Left early, the bonus stays open, in memory and in the store.
  tap(kWindow + "/Bonus");
  watchAd(false);
  EXPECT_EQ(gold(), start + 30);
  EXPECT_FALSE(gift().CurrentCell().isAdReceive);
  EXPECT_EQ(hf::preferences().getInt("IsAdReceive_0"), 0);
  EXPECT_TRUE(shown(kWindow + "/Bonus"));

  tap(kWindow + "/Bonus");
  watchAd();
  EXPECT_EQ(popup(), "30\ngold received.");
  closePopup();
  EXPECT_EQ(gold(), start + 60);
  EXPECT_FALSE(shown(kWindow + "/Bonus"));
  EXPECT_FALSE(dot());
  EXPECT_EQ(hf::preferences().getInt("IsAdReceive_0"), 1);

  // Both taken: the next start of the day leaves the panel shut and the dot dark.
  startOnDay(1);
  EXPECT_FALSE(shown(kPanel));
  EXPECT_FALSE(dot());
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

// Ten days in a row, each claimed: the nine cells in turn, then the first again with every tick
// gone. A day left unclaimed keeps its cell.
TEST_F(DailyGift, TenDaysWalkTheNineCellsAndWrap) {
  const int amounts[] = {30, 30, 40, 40, 50, 50, 60, 80, 150};
  int start = gold();
  int paid = 0;
  for (int day = 1; day <= 9; ++day) {
    if (day > 1) startOnDay(day);
    ASSERT_TRUE(shown(kPanel)) << day;
    EXPECT_EQ(gift().dailyCount, day - 1);
    EXPECT_TRUE(shown(cell(day) + "/Lit"));
    for (int earlier = 1; earlier < day; ++earlier)
      EXPECT_TRUE(ticked(earlier)) << day;
    claim();
    paid += amounts[day - 1];
    EXPECT_EQ(gold(), start + paid);
  }
  startOnDay(10);
  EXPECT_EQ(gift().dailyCount, 0);
  EXPECT_TRUE(shown(kPanel));
  EXPECT_TRUE(shown(kWindow + "/Claim"));
  for (int day = 1; day <= 9; ++day) {
    EXPECT_FALSE(ticked(day)) << day;
    EXPECT_EQ(hf::preferences().getInt("IsReceive_" + std::to_string(day - 1)), 0);
  }
  EXPECT_EQ(hf::preferences().getString("DailyCount"), "0");

  // Unclaimed for two days, the first cell stays today's.
  startOnDay(11);
  startOnDay(12);
  EXPECT_EQ(gift().dailyCount, 0);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(DailyGift, StoredValuesThatCannotBeReadCountAsAbsent) {
  struct Case {
    const char* what;
    const char* daily;  // "DailyCount"
    const char* reset;  // "LastResetTime"
    int cell;           // today's cell after the start
  } cases[] = {
      {"a true day, today", "3", "2025-03-05 09:00:00", 3},
      {"beyond the ninth cell", "12", "2025-03-05 09:00:00", 0},
      {"below the first", "-1", "2025-03-05 09:00:00", 0},
      {"not a number", "three", "2025-03-05 09:00:00", 0},
      {"a date that cannot be read: a new day on an unclaimed cell", "4", "yesterday", 4},
  };
  for (auto& c : cases) {
    auto& prefs = hf::preferences();
    prefs.deleteAll();
    prefs.setString("DailyCount", c.daily);
    prefs.setString("GiftCount", "1");
    prefs.setString("LastResetTime", c.reset);
    startOnDay(5);
    EXPECT_EQ(gift().dailyCount, c.cell) << c.what;
    EXPECT_TRUE(shown(kPanel)) << c.what;
  }
}

}  // namespace
