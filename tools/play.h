#pragma once
// halfturn-tool play: the game through the same host as the window, but offscreen, silent and on a
// stepped clock, obeying one line of standard input at a time. The lines:
//
//   tap X Y                    a tap at pixel (X, Y) counted from the top left, as in a picture
//   drag X1 Y1 X2 Y2 SECONDS   a drag from one pixel to the other over SECONDS
//   back                       the back key
//   wait SECONDS               lets the game run
//   shot FILE.png              writes the current picture
//   state                      prints one line of JSON: scene, state, stage, gold, ...
//
// Blank lines and lines starting with '#' are skipped. Every action runs to completion at 60
// frames a second of stepped time, and the same lines give the same game every time.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/clock.h"

struct PlayOptions {
  std::filesystem::path data;       // empty: a throw-away folder, removed at exit
  std::filesystem::path resources;  // empty: the game's own
  std::optional<int> stage;         // go straight into this room once booted
  std::string language;             // "en", "kr", "jp" or "ru"; empty keeps what is stored
  int width = 540;                  // the game's screen in pixels
  int height = 960;
  hf::LocalDateTime date{2025, 1, 1, 12, 0, 0};  // the stepped clock's start, local time
};

// Runs the game until the input ends or the game quits. Returns the exit status: 0; 1 when the
// game did not start or an error was logged during the run; 2 for a line that is not understood
// or a room that does not exist.
int play(const PlayOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

// Reads "YYYY-MM-DD" as a calendar date at noon; false for anything else.
bool parseDate(const std::string& text, hf::LocalDateTime& date);
