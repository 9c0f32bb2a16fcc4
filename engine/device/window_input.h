#pragma once
// Input from the window: touches, the mouse as a finger, the back key (Escape, or a phone's back
// button) and the wheel, with positions mapped through the letterbox. It also answers the
// window's own events: a resize updates the letterbox, losing the focus pauses the application
// (and cancels the touches), and closing the window asks the application to quit.
//
// The mouse is one finger: a button press starts it, the release of that same button ends it, and
// other buttons pressed meanwhile do nothing. Events that the video system copies from touches to
// the mouse, or from the mouse to touches, are ignored, so one press never makes two fingers.
#include <cstdint>
#include <vector>

#include "device/input.h"
#include "device/letterbox.h"

namespace hf {

class Window;

class WindowInput : public InputSource {
 public:
  // Events of `window`, which must outlive this source.
  explicit WindowInput(Window& window);
  // Events of any window, mapped through a fixed letterbox (tests).
  explicit WindowInput(const Letterbox& letterbox);
  ~WindowInput() override;
  WindowInput(const WindowInput&) = delete;
  WindowInput& operator=(const WindowInput&) = delete;

  void poll(double now, std::vector<InputEvent>& out) override;

 private:
  struct Finger {
    std::int64_t device;  // the touch device, or kMouse
    std::int64_t id;      // the device's finger, or the mouse button
    int number;           // the finger's number in the model
  };
  const Letterbox& letterbox() const;
  int press(std::int64_t device, std::int64_t id);
  int release(std::int64_t device, std::int64_t id);
  int lookup(std::int64_t device, std::int64_t id) const;

  Window* window_ = nullptr;
  Letterbox fixed_;
  std::vector<Finger> fingers_;
};

}  // namespace hf
