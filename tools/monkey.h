#pragma once
// `halfturn-tool monkey`: random taps, drags, cancelled touches, back presses and pauses sent
// through the menus and rooms on the stepped clock, watching for what must never happen: a
// crash, an error in the log, gold below zero, a room that comes to rest askew, or input still
// blocked once everything has settled.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

struct MonkeyOptions {
  std::uint64_t seed = 1;
  long touches = 1000;
  std::optional<int> stage;    // start in this room instead of at the title
  std::filesystem::path data;  // empty: a throw-away folder
  int width = 540, height = 960;
};

// 0 when nothing went wrong; 1 (naming the seed and what happened on `err`) otherwise.
int monkey(const MonkeyOptions& options, std::ostream& out, std::ostream& err);
