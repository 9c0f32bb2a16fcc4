/*
 * Holds the process-wide pause flag, quit request and frame-rate cap, and paces a loop to that
 * cap. FramePacer reads the cap on each wait, so a change takes effect at the next frame.
 */
#include "device/application.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "core/error.h"

namespace hf::app {
namespace {

// Only quit is atomic; the other fields have no lock and need callers on one thread.
struct State {
  bool paused = false;
  std::atomic<bool> quit{false};
  double frameRate = 60;
  int nextListener = 1;
  std::vector<std::pair<int, std::function<void(bool)>>> listeners;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

bool paused() {
  return state().paused;
}

void setPaused(bool paused) {
  State& s = state();
  if (s.paused == paused) return;
  // Set before the listeners run, so paused() already gives them the new state.
  s.paused = paused;
  // A listener may add or remove listeners; it runs on a copy of the list.
  auto listeners = s.listeners;
  for (auto& [id, listener] : listeners) {
    guarded("pause listener", [&] { listener(paused); });
  }
}

int addPauseListener(std::function<void(bool)> listener) {
  State& s = state();
  s.listeners.emplace_back(s.nextListener, std::move(listener));
  // Numbers start at 1 and are not reused, so an old number cannot remove a newer listener.
  return s.nextListener++;
}

void removePauseListener(int id) {
  auto& l = state().listeners;
  std::erase_if(l, [id](const auto& entry) { return entry.first == id; });
}

void requestQuit() {
  state().quit = true;
}

bool quitRequested() {
  return state().quit;
}

void clearQuit() {
  state().quit = false;
}

double targetFrameRate() {
  return state().frameRate;
}

void setTargetFrameRate(double framesPerSecond) {
  state().frameRate = framesPerSecond;
}

}  // namespace hf::app

namespace hf {

void FramePacer::wait() {
  using Clock = std::chrono::steady_clock;
  auto seconds = [] {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
  };
  double rate = app::targetFrameRate();
  double now = seconds();
  if (rate <= 0) {
    next_ = now;
    return;
  }
  double period = 1.0 / rate;
  // With a 20 ms period and a frame due at 100: at 110 there is no sleep and the next is due at
  // 120; at 130 the schedule restarts and the next is due at 150.
  if (next_ < 0 || now - next_ > period) next_ = now;  // first frame, or far behind
  if (next_ > now) {
    std::this_thread::sleep_for(std::chrono::duration<double>(next_ - now));
  }
  next_ += period;
}

}  // namespace hf
