#pragma once
// The gold wallet: the player's one currency. The amount lives in the preference store under
// "my.gold" with an integrity record beside it (see SecurePreferences); every change is written
// through and refreshes both gold counters. The prices and rewards the rest of the game reads are
// scene data here.
#include <cstdint>
#include <string>

#include "scene/component.h"

class Manager_Gold : public hf::Component {
  HF_COMPONENT(Manager_Gold)

 public:
  static hf::Ref<Manager_Gold> instance;

  std::string save_goldName = "my.gold";
  int myGold = 0;
  // The amount has been read from the store; the counters wait for it before showing it.
  bool isLoadGold = false;

  // Prices and rewards (scene data).
  int useGold_stageUnlock = 0;
  int useGold_hintSearch = 0;
  int useGold_hintMenual = 0;
  int getGold_free = 0;
  int getGold_clear = 0;
  int getGold_clearAD = 0;

  // Reads the amount; a new player starts with kStartGold. Runs when first enabled.
  void LoadGold();
  // Sets and stores the amount with its integrity record, then refreshes both counters.
  void SaveGold(int gold);
  void AddGold(int addGold);
  // Takes gold without asking: callers check IsAvailableGold first, or the amount goes below 0.
  void UseGold(int useGold);
  bool IsAvailableGold(int useGold) const { return myGold >= useGold; }
  // amount + change, held at the ends of the 32-bit range instead of wrapping round.
  static int Sum(int amount, std::int64_t change);

  void awake() override;
  void onEnable() override;
  void describe(hf::Fields& f) override;

  static constexpr int kStartGold = 300;

 private:
  void RefleshCounters();
  bool loadedOnce_ = false;
};
