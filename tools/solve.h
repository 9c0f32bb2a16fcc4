#pragma once
// halfturn-tool solve: plays each room's walkthrough through a finger on the screen and checks
// that the stage is cleared, printing one line per stage:
//
//   stage 1: cleared in 41 touches (21.4 s)
//   stage 0: step 3 (tap Back/Keypad/7): Back/Keypad/7 is covered by Back/Keypad at ...
//
// Each stage runs in a game of its own, booted fresh with throw-away saves. Seconds are of game
// time on the stepped clock, so the same run prints the same lines every time.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct SolveOptions {
  std::vector<int> stages;  // empty: every room the resources or the walkthroughs have
  // Set: an impatient player is mixed in, whose moves come from this seed; the same result.
  std::optional<std::uint64_t> roughSeed;
  std::string language = "en";  // the game's language, as the options screen stores it
  int width = 540;              // the game's screen in pixels
  int height = 960;
  int fps = 60;                 // 30 or 60 frames a second of stepped time
  std::filesystem::path shots;  // non-empty: a picture of each half, zoom and close-up goes here
  bool taps = false;            // with shots: each picture also as a map of where touches go
  // Non-empty: every frame of each stage's run, with the finger drawn, goes to STAGE_<n>.mp4 here.
  std::filesystem::path video;
  std::filesystem::path resources;     // empty: the game's own
  std::filesystem::path walkthroughs;  // empty: the walkthroughs of the game's source
  bool listSteps = false;              // also print every step and where the finger went
};

// Plays the stages in order. Returns 0 when every one was cleared with no error logged, else 1.
int solve(const SolveOptions& options, std::ostream& out, std::ostream& err);

// Every stage with a room template in the resources or a walkthrough in the folder, in order.
std::vector<int> everyStage(const std::filesystem::path& resources,
                            const std::filesystem::path& walkthroughs);

// The folder walkthroughs are read from when none is given.
std::filesystem::path defaultWalkthroughs();
