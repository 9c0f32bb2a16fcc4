/*
 * Converts stored text to dates and counts, and decides whether a new day has begun. DateTimeText
 * and ParseDateTime share one fixed 19-character form, so a valid time with a four-digit year
 * reads back as written. IsNewDay builds on the parser and takes unreadable text as a new day.
 * Both parsers report failure as an empty optional, not as a partly filled value.
 */
#include "UI/daily_reset.h"

#include <charconv>

#include <fmt/format.h>

namespace DailyReset {

namespace {

bool LeapYear(int y) {
  // A century year is a leap year only if 400 divides it: 2000 is, 1900 is not.
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // m must be 1 to 12, as it indexes the table.
  return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

// Reads exactly `digits` decimal digits at `at`.
bool Digits(std::string_view text, std::size_t at, int digits, int& out) {
  if (at + digits > text.size()) return false;
  // On failure out may hold part of the number, so the caller must not use it.
  out = 0;
  for (int i = 0; i < digits; ++i) {
    char c = text[at + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

}  // namespace

std::string DateTimeText(const hf::LocalDateTime& t) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                     t.minute, t.second);
}

std::optional<hf::LocalDateTime> ParseDateTime(std::string_view text) {
  // YYYY-MM-DD HH:MM:SS, every separator in its place.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  hf::LocalDateTime t;
  if (!Digits(text, 0, 4, t.year) || !Digits(text, 5, 2, t.month) || !Digits(text, 8, 2, t.day) ||
      !Digits(text, 11, 2, t.hour) || !Digits(text, 14, 2, t.minute) ||
      !Digits(text, 17, 2, t.second))
    return std::nullopt;
  // The month is checked before DaysInMonth uses it. Digits cannot give a negative number, so the
  // time needs only upper limits. 2023-02-29 fails, as that month has 28 days.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

bool IsNewDay(std::string_view stored, const hf::LocalDateTime& now) {
  auto last = ParseDateTime(stored);
  // Only the date counts: 23:59:59 and the 00:00:00 after it are different days.
  return !last || !last->sameDate(now);
}

hf::LocalDateTime Now() {
  return hf::seam().localNow();
}

std::optional<int> ParseCount(std::string_view text, int min, int max) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "8x" is caught by comparing the
  // ends. It takes no leading space or plus sign either.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  // Both limits are allowed values, and a count outside them is refused, not clamped: with 0 to 8,
  // 9 gives nothing.
  if (value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace DailyReset
