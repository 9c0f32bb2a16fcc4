#pragma once
// The game's window and its OpenGL ES 3.0 context. The game's screen is portrait and keeps its
// size in pixels whatever the window does: the renderer draws the screen at that size and blits
// it into the letterbox's view. The window opens as large as fits the display.
//
// Without a display the window cannot open, and says so, unless offscreen rendering was asked
// for: then the context renders into a surface that is never shown (tools and tests).
#include <cstdint>
#include <memory>
#include <string>

#include "device/letterbox.h"

namespace hf {

struct WindowConfig {
  std::string title = "Halfturn";
  // The game's screen in pixels; portrait.
  int screenWidth = 540;
  int screenHeight = 960;
  // Samples per pixel of the window's framebuffer, as the renderer asks; 0 for none, at most 4.
  // When they cannot be had the window opens without them (samples() tells).
  int samples = 0;
  // Render with no display; the window is never shown and has the screen's size.
  bool offscreen = false;
  // Ask for a vertical sync. The frame loop caps the rate itself either way, since a virtual
  // display has none.
  bool vsync = true;
};

class Window {
 public:
  // Opens the window with its context current on this thread. Returns null with a sentence in
  // `error` when there is no display (and offscreen was not asked for), when the video system
  // cannot start, or when OpenGL ES 3.0 is not available.
  static std::unique_ptr<Window> open(const WindowConfig& config, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Where the screen goes in the window; follows resizes (see updateSize).
  const Letterbox& letterbox() const { return letterbox_; }
  Vec2 screenSize() const { return letterbox_.screen; }
  bool offscreen() const { return offscreen_; }
  int samples() const { return samples_; }
  // The context's version and renderer, for the log.
  std::string describeContext() const;

  // Gives the window the picture the desktop shows for it (its title bar, the task switcher):
  // RGBA rows from the top. An empty picture changes nothing.
  void setIcon(int width, int height, const std::uint8_t* rgba);

  // Shows the frame drawn into the default framebuffer.
  void present();
  // Reads the window's size again; the window's input source calls it on a resize.
  void updateSize();
  // The window's number in the video system's events.
  std::uint32_t id() const;

 private:
  struct Native;
  Window();
  std::unique_ptr<Native> native_;
  Letterbox letterbox_;
  bool offscreen_ = false;
  int samples_ = 0;
};

// True when a desktop can be reached: DISPLAY or WAYLAND_DISPLAY is set.
bool displayAvailable();

}  // namespace hf
