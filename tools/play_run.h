#pragma once
// One run of the game as `halfturn-tool play` and `monkey` drive it: booted offscreen on a stepped
// clock, fed scripted touches, and read back. Each action runs to completion at 60 frames a
// second of stepped time.
#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/host.h"
#include "core/clock.h"
#include "device/scripted_input.h"
#include "tools/play.h"

constexpr double kFrame = 1.0 / 60;

class PlayRun {
 public:
  PlayRun(const PlayOptions& options, std::ostream& out) : options_(options), out_(out) {}
  ~PlayRun();

  // Starts the game and runs its first frame; false with the reason in `error`.
  bool boot(std::string& error);
  // Obeys one line; returns why it is not understood, or an empty string.
  std::string obey(const std::string& line);

  Host& host() { return host_; }
  hf::ScriptedInput& script() { return script_; }
  int height() const { return options_.height; }
  // One frame of stepped time.
  void step() {
    seam_->advance(kFrame);
    host_.frame(kFrame);
  }
  // Runs frames until the queued input has been delivered.
  void deliver() {
    while (!script_.idle())
      step();
  }
  // A pixel of a picture (rows from the top) as a point of the screen (rows from the bottom).
  hf::Vec2 screenPoint(double x, double y) const {
    return {float(x), float(options_.height - y)};  // pictures count rows from the top
  }

 private:
  void shot(const std::string& file);
  void enterRoom(int stage);

  const PlayOptions& options_;
  std::ostream& out_;
  Host host_;
  hf::SteppedSeam* seam_ = nullptr;
  hf::ScriptedInput script_;
  bool inputInstalled_ = false;
};

// A data folder of its own for one run, for the caller to remove afterwards; empty on failure.
std::filesystem::path makeThrowAwayFolder();
