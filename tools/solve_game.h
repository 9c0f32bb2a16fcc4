#pragma once
// The game for a walkthrough: booted through the same host as the window, offscreen and silent,
// on a clock that moves only when stepped, with a fixed random seed; its only input is the
// finger the step player moves.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/host.h"
#include "core/clock.h"
#include "tools/solve_finger.h"

// In a draft run, one frame in this many is drawn, so that drawing still takes part.
constexpr long kDraftDrawEvery = 30;

struct SolveGameConfig {
  std::filesystem::path data;  // the saves, preferences and log; must be given
  int width = 540;             // the game's screen in pixels
  int height = 960;
  int fps = 60;                 // frames a second of stepped time
  std::string language = "en";  // stored before the boot, as the options screen does
  // Drawn coarsely, without shadows, and only one frame in kDraftDrawEvery (the rest are
  // stepped without a picture), which is much faster and changes nothing that is played: the
  // player finds things by rays, not by pixels.
  bool draft = false;
};

class SolveGame {
 public:
  explicit SolveGame(const SolveGameConfig& config) : config_(config) {}
  ~SolveGame();
  SolveGame(const SolveGame&) = delete;
  SolveGame& operator=(const SolveGame&) = delete;

  // Starts the game and runs its first frame; false with one sentence in `error`.
  bool boot(std::string& error);
  // Taps the title once its prompt is up, as a player does, into the main scene, and opens the
  // room through the room loader, as a stage button does, until the room is the player's. False
  // with the reason when it never gets there.
  bool enterRoom(int stage, std::string& error);

  // Runs one frame of stepped time, then the frame hook.
  void frame();
  // Runs frames for about `seconds`.
  void run(double seconds);
  double frameSeconds() const { return 1.0 / config_.fps; }
  // Seconds of stepped time since the boot.
  double now() const { return double(frames_) / config_.fps; }

  hf::Runtime& runtime() { return host_.runtime(); }
  hf::Vec2 screen() const { return {float(config_.width), float(config_.height)}; }
  // The last picture drawn, rows from the top.
  hf::Image picture() const { return host_.picture(); }
  Finger& finger() { return finger_; }

  // Called after every frame (a recorder of hint videos, say); may be empty.
  std::function<void()> afterFrame;

 private:
  SolveGameConfig config_;
  Host host_;
  Finger finger_;
  hf::SteppedSeam* seam_ = nullptr;
  bool inputInstalled_ = false;
  long frames_ = 0;
};
