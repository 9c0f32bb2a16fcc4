#pragma once
// What the two gold counters share. A count saves the wallet with its result when it begins and
// then only runs the label from the old amount to the new one, so a count stopped early (its
// counter hidden), one overlapping another, or quitting mid-count loses nothing, and whatever
// comes next reads the new amount. While a counter has a count running, the wallet's refreshes
// leave its label to the count.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "core/sequence.h"
#include "foundation/Manager_Gold.h"
#include "widgets/label.h"

inline std::string GoldText(int amount) {
  return std::to_string(amount);
}

// The wallet's amount on the label, unless a count holds it or there is no wallet.
inline void ShowWalletAmount(hf::Label& label, int counting) {
  if (counting == 0 && Manager_Gold::instance)
    label.setText(GoldText(Manager_Gold::instance->myGold));
}

// Held by a running count, in the counter's count of counts.
struct CountGuard {
  explicit CountGuard(int& counting) : counting_(&counting) { ++*counting_; }
  ~CountGuard() { --*counting_; }
  CountGuard(const CountGuard&) = delete;
  CountGuard& operator=(const CountGuard&) = delete;
  int* counting_;
};

// Waits a frame at a time for the wallet to exist and to load, then shows its amount unless a
// count holds the label.
inline hf::Sequence ShowWhenLoaded(hf::Ref<hf::Label> label, const int& counting) {
  while (!Manager_Gold::instance)
    co_await hf::nextFrame();
  while (!Manager_Gold::instance->isLoadGold)
    co_await hf::nextFrame();
  ShowWalletAmount(*label, counting);
}

// Runs the label from `from` by `step` a frame (negative to count down) until it reaches `to` or
// passes it by less than a step. The counter's refresh after the count shows the exact amount.
inline hf::Sequence CountLabel(hf::Ref<hf::Label> label, int from, int to, int step) {
  std::int64_t shown = from;  // a last step past the end of the range must not wrap
  while (step > 0 ? shown < to : shown > to) {
    shown += step;
    label->setText(GoldText(int(std::clamp<std::int64_t>(shown, INT_MIN, INT_MAX))));
    co_await hf::nextFrame();
  }
}

// The wallet's amount and its amount after the change, which it is saved with at once.
struct SavedChange {
  int from, to;
};
inline SavedChange SaveChange(std::int64_t change) {
  Manager_Gold& wallet = *Manager_Gold::instance;
  SavedChange c{wallet.myGold, Manager_Gold::Sum(wallet.myGold, change)};
  wallet.SaveGold(c.to);
  return c;
}
