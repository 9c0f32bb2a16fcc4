#pragma once
// The daily counters (the shop's free-gold videos, the daily gift) keep the local date-time of
// their last reset as text, and start a new day when today's calendar date differs from it.
//
// The text is "YYYY-MM-DD HH:MM:SS". A stored text that is missing, empty or cannot be read (a
// hand-edited file, another format) counts as absent: the next test finds a new day.
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"

namespace DailyReset {

std::string DateTimeText(const hf::LocalDateTime& t);
// The date-time of a stored text, or nullopt when it is not a real date and time in that form.
std::optional<hf::LocalDateTime> ParseDateTime(std::string_view text);
// True when `stored` is absent or unreadable, or names another calendar date than `now`.
bool IsNewDay(std::string_view stored, const hf::LocalDateTime& now);
// The local date-time now, from the game's clock.
hf::LocalDateTime Now();

// A stored count: the whole decimal integer of `text` when it lies in [min, max], else nullopt.
std::optional<int> ParseCount(std::string_view text, int min, int max);

}  // namespace DailyReset
