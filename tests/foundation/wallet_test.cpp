// The wallet under counts that overlap, counters that go away, amounts at the ends of the range,
// and the secrets of its integrity record.
#include <climits>
#include <filesystem>
#include <fstream>

#include "../room/room_fixture.h"
#include "UI/UI_Gold_InMenu.h"
#include "UI/UI_Gold_InPlay.h"
#include "device/preferences.h"
#include "foundation/Manager_Gold.h"
#include "foundation/SecurePreferences.h"
#include "scene/template.h"

using hf::test::RoomTouches;

namespace {

class WalletInPlay : public RoomTouches {
 protected:
  Manager_Gold& wallet() { return *Manager_Gold::instance; }
  std::string label(const char* path) {
    return runtime.find(path)->getComponent<hf::Label>()->text();
  }
  // The menu's counter hides with the menu when a room loads, and counts only while shown.
  UI_Gold_InMenu& menuCounter() {
    UI_Gold_InMenu::instance->Show();
    return *UI_Gold_InMenu::instance;
  }
};

// Gold found in the room is counted on the in-play counter for a second and more; the wallet and
// the store have it from the tap on, so a purchase meanwhile, the counter going away or the game
// ending there lose nothing.
TEST_F(WalletInPlay, AFindIsSavedAtTheTapAndAPurchaseDuringItsCountSeesIt) {
  turnRoom();
  int gold = wallet().myGold;
  tap("Front/Gold");
  EXPECT_EQ(wallet().myGold, gold + 50);
  EXPECT_EQ(SecurePreferences::GetInt("my.gold"), gold + 50);
  EXPECT_TRUE(wallet().IsAvailableGold(gold + 50));
  seconds(1.2);  // counting
  auto& menu = menuCounter();
  menu.startSequence(menu.OnUseGold_Animation(gold + 40));  // a purchase of all but ten
  EXPECT_EQ(wallet().myGold, 10);
  EXPECT_FALSE(wallet().IsAvailableGold(11));
  runtime.find("Interface/HUD/GoldInPlay")->setActive(false);  // its count stops here
  seconds(2);
  EXPECT_EQ(wallet().myGold, 10);
  EXPECT_EQ(SecurePreferences::GetInt("my.gold"), 10);
  EXPECT_EQ(label("Interface/GoldInMenu/Pill/Amount"), "10");
  runtime.find("Interface/HUD/GoldInPlay")->setActive(true);
  frames(1);
  EXPECT_EQ(label("Interface/HUD/GoldInPlay/Pill/Amount"), "10");
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(WalletInPlay, TheAmountHoldsAtTheEndsOfItsRangeInsteadOfWrapping) {
  struct Case {
    const char* what;
    int start;
    void (*change)(Manager_Gold&);
    int expected;
  } cases[] = {
      {"a gain past the top", INT_MAX - 5, [](Manager_Gold& w) { w.AddGold(100); }, INT_MAX},
      {"a payment past the bottom", INT_MIN + 5, [](Manager_Gold& w) { w.UseGold(100); }, INT_MIN},
      {"a payment of the lowest number", 0, [](Manager_Gold& w) { w.UseGold(INT_MIN); }, INT_MAX},
      {"a count up past the top", INT_MAX - 3,
       [](Manager_Gold&) { UI_Gold_InMenu::instance->AddGold(10); }, INT_MAX},
      {"a count down past the bottom", INT_MIN + 3,
       [](Manager_Gold&) {
         auto& menu = *UI_Gold_InMenu::instance;
         menu.startSequence(menu.OnUseGold_Animation(25));
       },
       INT_MIN},
  };
  menuCounter();
  for (auto& c : cases) {
    wallet().SaveGold(c.start);
    c.change(wallet());
    frames(5);
    EXPECT_EQ(wallet().myGold, c.expected) << c.what;
    EXPECT_EQ(SecurePreferences::GetInt("my.gold"), c.expected) << c.what;
    EXPECT_EQ(label("Interface/GoldInMenu/Pill/Amount"), std::to_string(c.expected)) << c.what;
  }
}

// The private key and the salts come from the game's settings: other settings make other records,
// and an amount saved under one set reads as nothing under another.
TEST(WalletSecrets, TheKeyAndSaltsAreTheGamesSettings) {
  namespace fs = std::filesystem;
  std::string game = hf::resourcesRoot();
  fs::path other = fs::temp_directory_path() / ("halfturn-secrets-" + std::to_string(::getpid()));
  fs::create_directories(other / "Settings");
  std::ofstream(other / "Settings" / "wallet.json")
      << R"({"key": "aaaaaaaaaaaaaaaaaaaa", "salts": ["bbbbbbbbbbbb", "cccccccccccc",
            "dddddddddddd", "eeeeeeeeeeee", "ffffffffffff"]})";

  ASSERT_TRUE(SecurePreferences::install());
  std::string ours = SecurePreferences::Digest("int", 300, 0);
  SecurePreferences::SetInt("secrets.test", 300);
  hf::setResourcesRoot(other.string());
  ASSERT_TRUE(SecurePreferences::install());
  EXPECT_NE(SecurePreferences::Digest("int", 300, 0), ours);
  EXPECT_EQ(SecurePreferences::GetInt("secrets.test", -1), -1);

  // Without the settings nothing is installed in their place.
  fs::remove(other / "Settings" / "wallet.json");
  hf::log::setTerminalErrors(false);
  std::size_t errors = hf::log::errorCount();
  EXPECT_FALSE(SecurePreferences::install());
  EXPECT_GT(hf::log::errorCount(), errors);
  hf::log::setTerminalErrors(true);

  hf::setResourcesRoot(game);
  ASSERT_TRUE(SecurePreferences::install());
  EXPECT_EQ(SecurePreferences::GetInt("secrets.test", -1), 300);
  hf::preferences().deleteKey("secrets.test");
  fs::remove_all(other);
}

}  // namespace
