// The gold counters' counts, seen frame by frame.
#include "UI/ParticleImage.h"
#include "UI/UI_Gold_InMenu.h"
#include "UI/UI_Gold_InPlay.h"
#include "foundation/Manager_Gold.h"
#include "foundation/SecurePreferences.h"
#include "hud_fixture.h"
#include "scene/transform.h"
#include "widgets/rect_transform.h"
#include "widgets/widget_system.h"

using hf::test::HudScene;

namespace {

class Counters : public HudScene {
 protected:
  std::string menu() { return text("Interface/GoldInMenu/Pill/Amount"); }
  std::string play() { return text("Interface/HUD/GoldInPlay/Pill/Amount"); }
};

TEST_F(Counters, APurchaseCountsDownByTensThenLandsOnTheExactAmount) {
  Manager_Gold::instance->SaveGold(100);
  auto& counter = *UI_Gold_InMenu::instance;
  counter.startSequence(counter.OnUseGold_Animation(25));
  std::vector<std::string> seen{menu()};
  for (int i = 0; i < 4; ++i) {
    frames(1);
    seen.push_back(menu());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"90", "80", "70", "75", "75"}));
  EXPECT_EQ(SecurePreferences::GetInt("my.gold"), 75);
}

TEST_F(Counters, AGainInPlayShowsCoinsAtOnceAndCountsFromASecondLater) {
  Manager_Gold::instance->SaveGold(200);
  hf::Object* found = hf::Object::create(runtime, "Found");
  auto& counter = *UI_Gold_InPlay::instance;
  counter.AddGold(50, hf::Ref<hf::Transform>(&found->transform()), true);
  EXPECT_TRUE(shown("Interface/HUD/GoldInPlay/Coins"));
  EXPECT_TRUE(counter.particleImage_gold->isPlaying());
  frames(58);
  EXPECT_EQ(play(), "200");
  frames(3);
  EXPECT_NE(play(), "200");
  int steps = 1;
  while (play() != "250" && steps < 200) {
    frames(1);
    ++steps;
  }
  EXPECT_NEAR(steps, 50, 2);
  frames(60);
  EXPECT_FALSE(shown("Interface/HUD/GoldInPlay/Coins"));
  EXPECT_FALSE(found->activeSelf());
  EXPECT_EQ(SecurePreferences::GetInt("my.gold"), 250);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(Counters, AZeroGainSavesWithoutMovingTheLabel) {
  Manager_Gold::instance->SaveGold(40);
  auto& counter = *UI_Gold_InMenu::instance;
  counter.AddGold(0);
  EXPECT_EQ(menu(), "40");
  frames(2);
  EXPECT_EQ(menu(), "40");
  EXPECT_EQ(SecurePreferences::GetInt("my.gold"), 40);
}

TEST_F(Counters, NoChangeIsLostByOverlapsOrByHidingACounterMidCount) {
  Manager_Gold::instance->SaveGold(10);
  auto& menuCounter = *UI_Gold_InMenu::instance;
  menuCounter.AddGold(5);
  menuCounter.AddGold(7);  // a second post received before the first count ends
  auto& playCounter = *UI_Gold_InPlay::instance;
  playCounter.AddGold(20, hf::Ref<hf::Transform>(&runtime.find("Interface/HUD/Pause")->transform()),
                      false);
  frames(70);
  runtime.find("Interface/HUD/GoldInPlay")->setActive(false);  // its count stops here
  frames(30);
  EXPECT_EQ(Manager_Gold::instance->myGold, 42);
  EXPECT_EQ(SecurePreferences::GetInt("my.gold"), 42);
  EXPECT_EQ(menu(), "42");
  // Shown again, the in-play counter shows the amount without waiting for a change.
  Manager_Gold::instance->myGold = 43;
  runtime.find("Interface/HUD/GoldInPlay")->setActive(true);
  frames(1);
  EXPECT_EQ(play(), "43");
}

// The screen centres of a burst's particles, frame by frame until it ends, and the largest scale
// its landing element reached.
struct Flight {
  float left = 1e9f, right = -1e9f, biggest = 1;
};
Flight Fly(hf::Runtime& runtime, ParticleImage& burst, hf::Vec2 from) {
  burst.object().setActive(true);
  burst.setStartScreen(from);
  burst.play();
  Flight f;
  for (int i = 0; i < 120 && burst.isPlaying(); ++i) {
    hf::WidgetSystem::of(runtime).layout();
    for (const auto& p : burst.object().children()) {
      hf::Vec2 c[4];
      p->getComponent<hf::RectTransform>()->screenCorners(c);
      f.left = std::min(f.left, (c[0].x + c[2].x) / 2);
      f.right = std::max(f.right, (c[0].x + c[2].x) / 2);
    }
    if (burst.landing) f.biggest = std::max(f.biggest, burst.landing->localScale().x);
    runtime.frame(1.0 / 60);
  }
  EXPECT_FALSE(burst.isPlaying());
  return f;
}

// Coins from a bag at the screen's left edge fly up to the counter without leaving the screen,
// and the counter's coin bumps as they land and is left at its own size.
TEST_F(Counters, FlyingCoinsStayOnTheScreenAndLeaveTheCounterCoinAtItsSize) {
  auto& coins = *UI_Gold_InPlay::instance->particleImage_gold;
  Flight f = Fly(runtime, coins, {20, 400});  // pixels from the bottom left of 540 x 960
  EXPECT_GE(f.left, 0);
  EXPECT_LE(f.right, 540);
  EXPECT_GT(f.biggest, 1.05f);
  EXPECT_FLOAT_EQ(coins.landing->localScale().x, 1);
}

// The burst of a find at the tap itself rises and falls on both sides of the tap, leaning away
// from a near edge of the screen.
TEST_F(Counters, AFindAtTheTapBurstsOutOnBothSidesAndStaysOnTheScreen) {
  auto& burst = *runtime.find("Interface/Cursor/Root/GoldBurst")->getComponent<ParticleImage>();
  hf::Transform& root = runtime.find("Interface/Cursor/Root")->transform();
  struct Case {
    hf::Vec2 tap;   // pixels from the bottom left of 540 x 960
    hf::Vec3 root;  // the cue's root there, in its panel's units (1080 x 1920 from the middle)
  };
  for (Case c : {Case{{270, 480}, {0, 0, 0}}, Case{{30, 480}, {-480, 0, 0}}}) {
    root.setLocalPosition(c.root);
    Flight f = Fly(runtime, burst, c.tap + hf::Vec2(0, 1));
    EXPECT_LT(f.left, c.tap.x - 8) << c.tap.x;
    EXPECT_GT(f.right, c.tap.x + 20) << c.tap.x;
    EXPECT_GE(f.left, 0) << c.tap.x;
  }
}
}  // namespace
