#pragma once
// The daily gift opens over the menu at a day's first start. Tests of other screens start with
// today's gift and its bonus already taken, as a player's second start of the day would.
#include "UI/daily_reset.h"
#include "device/preferences.h"

namespace hf::test {

inline void takeTodaysGift() {
  auto& prefs = preferences();
  prefs.setString("GiftCount", "1");
  prefs.setString("DailyCount", "0");
  prefs.setInt("IsReceive_0", 1);
  prefs.setInt("IsAdReceive_0", 1);
  prefs.setString("LastResetTime", DailyReset::DateTimeText(DailyReset::Now()));
}

}  // namespace hf::test
