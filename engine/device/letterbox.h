#pragma once
// How the game's screen sits in a window of another shape: scaled to fit whole and centred, with
// bars on the two other sides.
#include "core/math.h"

namespace hf {

struct Letterbox {
  Vec2 screen{540, 960};    // the game's screen in pixels
  Vec2 window{540, 960};    // the window in the units of its mouse and touch events
  Vec2 drawable{540, 960};  // the window in framebuffer pixels (larger on a high-density display)
  // Where the screen is drawn, in framebuffer pixels with the origin at the bottom left (the
  // viewport of the final blit), and its scale from screen pixels to framebuffer pixels.
  int viewX = 0, viewY = 0, viewWidth = 540, viewHeight = 960;
  float scale = 1;

  // A window point (origin top left, in window units, possibly outside the window) as a screen
  // position (origin bottom left), clamped to the screen.
  Vec2 toScreen(Vec2 windowPoint) const;
};

// The letterbox of a screen in a window. A zero-sized window gives a zero-sized view.
Letterbox fitLetterbox(Vec2 screen, Vec2 window, Vec2 drawable);

}  // namespace hf
