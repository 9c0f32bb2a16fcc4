// The wallet: the amount under "my.gold" with its integrity record, and what it answers.
#include "UI/UI_Gold_InMenu.h"
#include "UI/UI_Gold_InPlay.h"
#include "device/preferences.h"
#include "foundation/Manager_Gold.h"
#include "foundation/SecurePreferences.h"
#include "hud_fixture.h"

using hf::test::HudScene;

namespace {

// Checks the gold amount in three places that have to agree: the wallet's myGold, the stored value
// with its integrity record, and the two counter labels. Saving, spending and gaining update all
// of them, while LoadGold replaces myGold with what the store can prove, or 0. The tests damage
// the store directly through the plain preferences and then go back through the wallet.
class Wallet : public HudScene {
 protected:
  void SetUp() override {
    // The store has to be emptied before the scene is set up, since the first-run amount is
    // written during that set-up.
    hf::preferences().deleteAll();
    HudScene::SetUp();
  }
  Manager_Gold& wallet() { return *Manager_Gold::instance; }
  void counters(const std::string& amount) {
    EXPECT_EQ(text("Interface/HUD/GoldInPlay/Pill/Amount"), amount);
    EXPECT_EQ(text("Interface/GoldInMenu/Pill/Amount"), amount);
  }
};

TEST_F(Wallet, AFirstRunStoresThreeHundredWithItsRecordAndShowsIt) {
  auto& p = hf::preferences();
  EXPECT_EQ(p.getInt("my.gold"), 300);
  // The default of -1 makes a missing salt number fail the range check below, which accepts 0 to
  // 4.
  int salt = p.getInt("my.gold_used_key", -1);
  EXPECT_GE(salt, 0);
  EXPECT_LT(salt, 5);
  EXPECT_EQ(p.getString("my.gold_encryption_check"), SecurePreferences::Digest("int", 300, salt));
  EXPECT_TRUE(wallet().isLoadGold);
  EXPECT_EQ(wallet().myGold, 300);
  counters("300");
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(Wallet, AnAmountWhoseRecordDoesNotMatchReadsAsZero) {
  wallet().SaveGold(120);
  struct Case {
    const char* what;
    void (*spoil)(hf::Preferences&);
  } cases[] = {
      {"amount edited by hand", [](hf::Preferences& p) { p.setInt("my.gold", 99999); }},
      {"salt number changed",
       [](hf::Preferences& p) {
         // Adding one modulo 5 gives a different number that is still in range (4 becomes 0), so
         // this case fails on the digest and not on the range.
         p.setInt("my.gold_used_key", (p.getInt("my.gold_used_key") + 1) % 5);
       }},
      {"salt number out of range", [](hf::Preferences& p) { p.setInt("my.gold_used_key", 7); }},
      {"record removed", [](hf::Preferences& p) { p.deleteKey("my.gold_encryption_check"); }},
      {"amount stored as text", [](hf::Preferences& p) { p.setString("my.gold", "120"); }},
  };
  for (auto& c : cases) {
    // Each case starts from a good 120 with a good record, so the damage of the case before cannot
    // cause this one's 0.
    wallet().SaveGold(120);
    c.spoil(hf::preferences());
    wallet().LoadGold();
    EXPECT_EQ(wallet().myGold, 0) << c.what;
  }
  // The 0 is what the next save stores, with a good record.
  wallet().AddGold(5);
  // Reloading shows what was really stored: 0 + 5 = 5, not 120 + 5.
  wallet().LoadGold();
  EXPECT_EQ(wallet().myGold, 5);
}

TEST_F(Wallet, IsAvailableGoldAnswersYesFromTheExactPrice) {
  wallet().SaveGold(50);
  EXPECT_TRUE(wallet().IsAvailableGold(50));
  EXPECT_TRUE(wallet().IsAvailableGold(0));
  EXPECT_FALSE(wallet().IsAvailableGold(51));
  wallet().SaveGold(49);
  EXPECT_FALSE(wallet().IsAvailableGold(50));
}

TEST_F(Wallet, SpendingAndGainingReachTheStoreAndBothCounters) {
  wallet().SaveGold(100);
  wallet().UseGold(30);
  EXPECT_EQ(wallet().myGold, 70);
  EXPECT_EQ(SecurePreferences::GetInt("my.gold"), 70);
  // No frame has run since UseGold, so both labels were written within the call itself.
  counters("70");

  // A gain of nothing still rewrites the amount and redraws the counters.
  UI_Gold_InPlay::instance->tmp_gold->setText("stale");
  UI_Gold_InMenu::instance->tmp_gold->setText("stale");
  // With its record gone the stored 70 no longer passes the check, so reading 70 back below shows
  // that AddGold(0) wrote a new record.
  hf::preferences().deleteKey("my.gold_encryption_check");
  wallet().AddGold(0);
  EXPECT_EQ(SecurePreferences::GetInt("my.gold", -1), 70);
  counters("70");
  // The wallet does not refuse: a caller that does not ask first goes below 0.
  wallet().UseGold(100);
  // 70 - 100 = -30, and the default of 1 cannot be mistaken for it.
  EXPECT_EQ(SecurePreferences::GetInt("my.gold", 1), -30);
}

}  // namespace
