/*
 * Drains the SDL event queue once per poll and turns mouse, touch, wheel and key events into the
 * game's input events. Mouse buttons and touches share one list of held fingers, which gives each
 * a small number for as long as it is down. Positions pass through the letterbox into screen
 * coordinates. Focus changes and moves to or from the background pause or resume the application,
 * and losing focus also drops the fingers held at that time.
 */
#include "device/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "device/application.h"
#include "device/window.h"

namespace hf {
namespace {

// Stands in the device field for the mouse, with the button as the id, so mouse entries can be
// told apart in the shared list.
constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

}  // namespace

WindowInput::WindowInput(Window& window) : window_(&window) {
  SDL_InitSubSystem(SDL_INIT_EVENTS);
}

// Works without a window: positions use this letterbox, resizes are not followed, and window
// events are not filtered by window number.
WindowInput::WindowInput(const Letterbox& letterbox) : fixed_(letterbox) {
  SDL_InitSubSystem(SDL_INIT_EVENTS);
}

WindowInput::~WindowInput() {
  // SDL counts the starts of a subsystem, so this balances the constructor's start without ending
  // events for other users.
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

const Letterbox& WindowInput::letterbox() const {
  return window_ ? window_->letterbox() : fixed_;
}

int WindowInput::lookup(std::int64_t device, std::int64_t id) const {
  for (const Finger& f : fingers_) {
    if (f.device == device && f.id == id) return f.number;
  }
  return -1;
}

// The lowest number no finger uses now, as a phone numbers its fingers.
int WindowInput::press(std::int64_t device, std::int64_t id) {
  // A second press of something already held gets -1 and no new entry.
  if (lookup(device, id) >= 0) return -1;
  int number = 0;
  // With fingers 0 and 1 down, lifting 0 frees that number, and the next press gets 0 again while
  // 1 keeps its own.
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [&](const Finger& f) { return f.number == number; })) {
    ++number;
  }
  fingers_.push_back({device, id, number});
  return number;
}

int WindowInput::release(std::int64_t device, std::int64_t id) {
  // The number must be read before the entry is erased; it is -1 when nothing was held.
  int number = lookup(device, id);
  std::erase_if(fingers_, [&](const Finger& f) { return f.device == device && f.id == id; });
  return number;
}

void WindowInput::poll(double now, std::vector<InputEvent>& out) {
  using Kind = InputEvent::Kind;
  // A reference, not a copy: after a resize in the middle of the queue, later events are mapped
  // with the new size.
  const Letterbox& box = letterbox();
  auto mousePoint = [&](int x, int y) { return box.toScreen(Vec2(x, y)); };
  // SDL gives touch positions as fractions of the window, so 0.5 across a window 540 wide becomes
  // 270 before the mapping; mouse positions are already in window units.
  auto touchPoint = [&](float x, float y) { return box.toScreen(Vec2(x, y) * box.window); };
  auto mouseFinger = [&]() -> const Finger* {
    for (const Finger& f : fingers_) {
      if (f.device == kMouse) return &f;
    }
    return nullptr;
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        app::requestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (window_ && e.window.windowID != window_->id()) break;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window_) window_->updateSize();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // With the list empty, a later move or lift of these fingers finds no number and is
          // dropped, so nothing follows the cancelAll for them.
          fingers_.clear();
          out.push_back({Kind::cancelAll});
          app::setPaused(true);
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app::setPaused(false);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        fingers_.clear();
        out.push_back({Kind::cancelAll});
        app::setPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        app::setPaused(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // One mouse finger at a time: a right click while the left button is held is ignored.
        if (e.button.which == SDL_TOUCH_MOUSEID || mouseFinger()) break;
        out.push_back(
            {Kind::down, press(kMouse, e.button.button), mousePoint(e.button.x, e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (const Finger* f = mouseFinger()) {
          out.push_back({Kind::move, f->number, mousePoint(e.motion.x, e.motion.y)});
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // Only the button that began the touch can end it; the release of an ignored button has no
        // entry.
        if (e.button.which == SDL_TOUCH_MOUSEID || lookup(kMouse, e.button.button) < 0) break;
        out.push_back(
            {Kind::up, release(kMouse, e.button.button), mousePoint(e.button.x, e.button.y)});
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With natural scrolling the system reports reversed amounts, and the sign is turned back
        // here.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        out.push_back({Kind::scroll, 0, Vec2(e.wheel.preciseX, e.wheel.preciseY) * flip});
        break;
      }
      case SDL_FINGERDOWN: {
        // Skips touches that SDL makes from the mouse, since the mouse cases already handle those.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        int n = press(e.tfinger.touchId, e.tfinger.fingerId);
        if (n >= 0) out.push_back({Kind::down, n, touchPoint(e.tfinger.x, e.tfinger.y)});
        break;
      }
      case SDL_FINGERMOTION: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        int n = lookup(e.tfinger.touchId, e.tfinger.fingerId);
        if (n >= 0) out.push_back({Kind::move, n, touchPoint(e.tfinger.x, e.tfinger.y)});
        break;
      }
      case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        int n = release(e.tfinger.touchId, e.tfinger.fingerId);
        if (n >= 0) out.push_back({Kind::up, n, touchPoint(e.tfinger.x, e.tfinger.y)});
        break;
      }
      case SDL_KEYDOWN:
        // Holding the key down gives one back event, not a stream of them.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
          out.push_back({Kind::back});
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace hf
