// The gold counters' counts, seen frame by frame.
#include "UI/ParticleImage.h"
#include "UI/UI_Gold_InMenu.h"
#include "UI/UI_Gold_InPlay.h"
#include "foundation/Manager_Gold.h"
#include "foundation/SecurePreferences.h"
#include "hud_fixture.h"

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

}  // namespace
