/*
 * Holds the gold amount in memory and mirrors it to the preference store. AddGold and UseGold
 * differ only in the sign of the change they hand to Sum, and both end in SaveGold, which sets the
 * amount, stores it and then has the counters refresh.
 */
#include "foundation/Manager_Gold.h"

#include <algorithm>
#include <limits>

#include "UI/UI_Gold_InMenu.h"
#include "UI/UI_Gold_InPlay.h"
#include "foundation/SecurePreferences.h"

hf::Ref<Manager_Gold> Manager_Gold::instance;

void Manager_Gold::awake() {
  // The secrets have to be in place before LoadGold runs: without them Digest is empty and every
  // read gives the fallback.
  if (!SecurePreferences::installed()) SecurePreferences::install();
  if (!instance) instance = this;
}

void Manager_Gold::onEnable() {
  if (loadedOnce_) return;
  loadedOnce_ = true;
  LoadGold();
}

void Manager_Gold::describe(hf::Fields& f) {
  f("useGold_stageUnlock", useGold_stageUnlock);
  f("useGold_hintSearch", useGold_hintSearch);
  f("useGold_hintMenual", useGold_hintMenual);
  f("getGold_free", getGold_free);
  f("getGold_clear", getGold_clear);
  f("getGold_clearAD", getGold_clearAD);
}

void Manager_Gold::LoadGold() {
  // Only an absent key earns the starting gold. A key that is there but whose record does not
  // match reads as 0 below and is not topped up to 300.
  if (!SecurePreferences::HasKey(save_goldName))
    SecurePreferences::SetInt(save_goldName, kStartGold);
  myGold = SecurePreferences::GetInt(save_goldName, 0);
  isLoadGold = true;
}

void Manager_Gold::SaveGold(int gold) {
  myGold = gold;
  SecurePreferences::SetInt(save_goldName, myGold);
  RefleshCounters();
}

void Manager_Gold::AddGold(int addGold) {
  SaveGold(Sum(myGold, addGold));
}

void Manager_Gold::UseGold(int useGold) {
  // Widened before the minus sign, because the negation of the smallest int does not fit in an
  // int.
  SaveGold(Sum(myGold, -std::int64_t(useGold)));
}

int Manager_Gold::Sum(int amount, std::int64_t change) {
  // With 2147483647 and a change of 1 the 64-bit sum is 2147483648, which the clamp brings back to
  // 2147483647.
  std::int64_t sum = std::int64_t(amount) + change;
  return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
}

void Manager_Gold::RefleshCounters() {
  if (UI_Gold_InMenu::instance) UI_Gold_InMenu::instance->RefleshGold();
  if (UI_Gold_InPlay::instance) UI_Gold_InPlay::instance->RefleshGold();
}

HF_REGISTER_COMPONENT(Manager_Gold);
