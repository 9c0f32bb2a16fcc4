#pragma once
// Puts the engine and the game together: storage, log, preferences, resources, window, sound and
// the frame loop, shared by the game's window and the developer tool's headless runs.
#include <filesystem>
#include <memory>
#include <string>

#include "device/window.h"
#include "media/audio_system.h"
#include "render/image.h"
#include "scene/runtime.h"

struct HostConfig {
  std::filesystem::path data;  // empty: the default data folder
  int width = 540;
  int height = 960;
  bool offscreen = false;   // draw into a surface that is never shown (the tool)
  std::string recordAudio;  // non-empty: record the mixed sound into this file
  // False: no sound system at all, so every source reads as stopped. A run on a stepped clock
  // needs it, since a sound device (even the dummy one) plays on by the wall clock.
  bool sound = true;
  std::string language;  // non-empty: stored as "my.language" before the boot scene loads
};

class Host {
 public:
  Host() = default;
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Sets everything up and loads the boot scene. On failure returns false with one sentence in
  // `error`, which is all the user needs to read.
  bool start(const HostConfig& config, std::string& error);
  // Runs one frame of dt seconds and shows it (an offscreen window is left as it is).
  void frame(double dt);
  // The last picture drawn, RGBA rows from the top; empty before the first frame.
  hf::Image picture() const;

  hf::Runtime& runtime() { return *runtime_; }
  hf::Window& window() { return *window_; }

 private:
  std::unique_ptr<hf::Window> window_;
  std::unique_ptr<hf::AudioSystem> audio_;
  std::unique_ptr<hf::Runtime> runtime_;
  bool preferencesOpen_ = false;
};
