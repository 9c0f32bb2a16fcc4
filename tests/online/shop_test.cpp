// The shop's free gold: eight watched videos a calendar day, each paid through the wallet; a video
// left early, or not loaded yet, costs nothing and leaves the next one possible.
#include "UI/UI_MenuCtrl.h"
#include "UI/UI_Menu_Shop.h"
#include "device/preferences.h"
#include "online/AdvertingCtrl.h"
#include "rewards_fixture.h"

using hf::test::RewardsScene;

namespace {

constexpr const char* kOffer = "Interface/Shop/Root/Window/Offer";
const std::string kWatch = std::string(kOffer) + "/Watch";

class Shop : public RewardsScene {
 protected:
  UI_Menu_Shop& shop() { return *UI_Menu_Shop::instance; }
  bool dotsShown() {
    return shop().obj_noti_freeGold->activeSelf() &&
           UI_MenuCtrl::instance->obj_noti_freeGold->activeSelf();
  }
  void open() {
    shop().Show();
    frames(1);
  }
};

TEST_F(Shop, EightVideosADayArePaidAndTheNinthIsRefused) {
  auto& prefs = hf::preferences();
  EXPECT_EQ(prefs.getInt("RemainingAds"), 8);
  EXPECT_EQ(prefs.getString("LastResetTimeAd"), "2025-03-01 12:00:00");
  open();
  EXPECT_EQ(text("Interface/Shop/Root/Window/Left"), "Left today 8/8");
  EXPECT_EQ(text(std::string(kOffer) + "/Amount"), "+50");
  EXPECT_TRUE(dotsShown());

  int start = gold();
  for (int n = 1; n <= 8; ++n) {
    tap(kWatch);
    watchAd();
    EXPECT_EQ(popup(), "50\ngold received.") << n;
    closePopup();
    EXPECT_EQ(gold(), start + 50 * n);
    EXPECT_EQ(prefs.getInt("RemainingAds"), 8 - n);
  }
  EXPECT_EQ(text("Interface/Shop/Root/Window/Left"), "Left today 0/8");
  EXPECT_FALSE(shown(kWatch + "/Dot"));
  EXPECT_FALSE(UI_MenuCtrl::instance->obj_noti_freeGold->activeSelf());

  tap(kWatch);
  EXPECT_FALSE(shown("Interface/HouseAd/Root"));
  EXPECT_EQ(popup(), "No more free gold today. Come back tomorrow!");
  closePopup();
  EXPECT_EQ(gold(), start + 400);

  // The same day keeps the count; the next day starts again at 8.
  startOn(2025, 3, 1);
  EXPECT_EQ(shop().remainingAds, 0);
  EXPECT_FALSE(dotsShown());
  startOn(2025, 3, 2);
  EXPECT_EQ(shop().remainingAds, 8);
  EXPECT_TRUE(dotsShown());
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

// A video closed before its end, by its button or the back key, pays nothing and keeps the count,
// and the next press plays a new one at once: an ad left early must not leave the shop saying
// that one is loading.
TEST_F(Shop, AVideoLeftEarlyPaysNothingAndTheNextOnePlays) {
  open();
  int start = gold();
  tap(kWatch);
  watchAd(false);
  EXPECT_EQ(popup(), "");
  EXPECT_EQ(gold(), start);
  EXPECT_EQ(shop().remainingAds, 8);

  tap(kWatch);
  frames(60);
  hf::input().feed({hf::InputEvent::Kind::back, 0, {}});
  frames(12);
  EXPECT_FALSE(shown("Interface/HouseAd/Root"));
  EXPECT_TRUE(shown("Interface/Shop/Root"));  // the back key went to the ad alone
  EXPECT_EQ(gold(), start);
  EXPECT_EQ(shop().remainingAds, 8);

  tap(kWatch);
  EXPECT_EQ(popup(), "");
  watchAd();
  EXPECT_EQ(gold(), start + 50);
  EXPECT_EQ(shop().remainingAds, 7);
}

TEST_F(Shop, AStoredCountOrDateThatCannotBeReadCountsAsAbsent) {
  struct Case {
    const char* what;
    int count;          // -1: stored as text
    const char* reset;  // the stored date-time of the last reset
    int expected;
  } cases[] = {
      {"today, five left", 5, "2025-03-01 08:00:00", 5},
      {"yesterday", 2, "2025-02-28 23:59:59", 8},
      {"a date in another form", 3, "03/01/2025 08:00", 8},
      {"no such day", 3, "2025-02-30 08:00:00", 8},
      {"a count out of range, today", 40, "2025-03-01 08:00:00", 0},
      {"a count as text, today", -1, "2025-03-01 08:00:00", 0},
  };
  for (auto& c : cases) {
    auto& prefs = hf::preferences();
    if (c.count < 0) {
      prefs.setString("RemainingAds", "many");
    } else {
      prefs.setInt("RemainingAds", c.count);
    }
    prefs.setString("LastResetTimeAd", c.reset);
    startOn(2025, 3, 1);
    EXPECT_EQ(shop().remainingAds, c.expected) << c.what;
  }
}

}  // namespace
