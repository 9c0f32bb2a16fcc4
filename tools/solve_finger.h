#pragma once
// One finger on the game's screen: the input source of a walkthrough run. Each call queues one
// event, delivered at the next frame's input; whoever moves the finger runs the frames between.
// Points are pixels from the bottom left, as the game's touches are.
#include <vector>

#include "device/input.h"

class Finger : public hf::InputSource {
 public:
  void down(hf::Vec2 at) {
    queue(hf::InputEvent::Kind::down, at);
    pressed_ = true;
  }
  void move(hf::Vec2 to) { queue(hf::InputEvent::Kind::move, to); }
  void up(hf::Vec2 at) {
    queue(hf::InputEvent::Kind::up, at);
    pressed_ = false;
  }
  // Where the finger was last put, and whether it is on the screen (for drawing it).
  hf::Vec2 at() const { return at_; }
  bool pressed() const { return pressed_; }

  void poll(double now, std::vector<hf::InputEvent>& out) override {
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
  }

 private:
  void queue(hf::InputEvent::Kind kind, hf::Vec2 at) {
    pending_.push_back({kind, 0, at});
    at_ = at;
  }
  std::vector<hf::InputEvent> pending_;
  hf::Vec2 at_{0};
  bool pressed_ = false;
};
