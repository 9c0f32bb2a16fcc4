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

// Unless every frame is drawn, one frame in this many is, so that drawing still takes part.
constexpr long kDrawEvery = 30;

struct SolveGameConfig {
  std::filesystem::path data;  // the saves, preferences and log; must be given
  int width = 540;             // the game's screen in pixels
  int height = 960;
  int fps = 60;                 // frames a second of stepped time
  std::string language = "en";  // stored before the boot, as the options screen does
  // Drawn coarsely and without shadows, which is faster and changes nothing that is played.
  bool draft = false;
  // Every frame drawn (a recording). Otherwise only one frame in kDrawEvery is, and a picture
  // asked for between them is drawn then: much faster, and nothing that is played changes,
  // since the player finds things by rays, not by pixels.
  bool everyFrame = false;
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
  // The picture of the frame just run, rows from the top (drawn now if that frame was not).
  hf::Image picture();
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
  bool drawn_ = false;  // the frame just run was drawn
};
