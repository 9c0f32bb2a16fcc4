#pragma once
// The application's state as the game sees it: paused (the window lost focus), asked to quit, and
// its frame-rate cap.
#include <functional>

namespace hf::app {

// Paused while the window does not have the focus. Listeners hear every change, in the order
// they were added, with the new state.
bool paused();
void setPaused(bool paused);
// Returns a number that removePauseListener takes.
int addPauseListener(std::function<void(bool paused)> listener);
void removePauseListener(int id);

// Set by a quit from the window or the game; the frame loop ends after the frame.
void requestQuit();
bool quitRequested();
// Clears the request (tests, and a tool that runs the game several times).
void clearQuit();

// Frames per second that the window's loop keeps to; 60 by default, 0 or less for no cap.
double targetFrameRate();
void setTargetFrameRate(double framesPerSecond);

}  // namespace hf::app

namespace hf {

// Keeps a loop to a rate on the system clock. A vertical sync cannot be relied on (a virtual
// display has none), so the cap is kept here. A frame that ran late does not make the next ones
// hurry to catch up.
class FramePacer {
 public:
  // Sleeps until the next frame is due at app::targetFrameRate(): one period after the previous
  // one was due, or at once when the loop has fallen more than a period behind.
  void wait();

 private:
  double next_ = -1;  // seconds on the steady clock
};

}  // namespace hf
