#pragma once
// halfturn-tool solve: plays each room's walkthrough through a finger on the screen and checks
// that the stage is cleared, printing one line per stage:
//
//   stage 1: cleared in 6 steps (21.4 s)
//   stage 0: step 3 (tap Back/Keypad/Key7): Back/Keypad/Key7 is covered by Back/Keypad at ...
//
// Each stage runs in a game of its own, booted fresh with throw-away saves. Seconds are of game
// time on the stepped clock, so the same run prints the same lines every time.
#include <filesystem>
#include <iosfwd>
#include <vector>

struct SolveOptions {
  std::vector<int> stages;
  bool rough = false;  // imprecise fingers, the same result
  int width = 540;     // the game's screen in pixels
  int height = 960;
  int fps = 60;                        // 30 or 60 frames a second of stepped time
  std::filesystem::path shots;         // non-empty: a picture of every step goes here
  std::filesystem::path resources;     // empty: the game's own
  std::filesystem::path walkthroughs;  // empty: the walkthroughs of the game's source
  bool listSteps = false;              // also print every step and where the finger went
};

// Plays the stages in order. Returns 0 when every one was cleared, else 1.
int solve(const SolveOptions& options, std::ostream& out, std::ostream& err);

// The folder walkthroughs are read from when none is given.
std::filesystem::path defaultWalkthroughs();
