#pragma once
// What the two gold counters share: the wallet's amount as shown, and a count of the counts
// running on a counter, during which the wallet's refreshes leave the label to the count.
#include <string>

#include "foundation/Manager_Gold.h"

inline std::string GoldText(int amount) {
  return std::to_string(amount);
}

// The wallet's amount, or empty while there is no loaded wallet.
inline bool WalletReady() {
  return Manager_Gold::instance && Manager_Gold::instance->isLoadGold;
}

// Held by a running count; the label is the count's while any is held. A count is saved in the
// wallet when it begins and only its label is animated, so a count stopped early (its counter
// hidden) or overlapping another loses nothing.
struct CountGuard {
  explicit CountGuard(int& counting) : counting_(&counting) { ++*counting_; }
  ~CountGuard() { --*counting_; }
  CountGuard(const CountGuard&) = delete;
  CountGuard& operator=(const CountGuard&) = delete;
  int* counting_;
};
