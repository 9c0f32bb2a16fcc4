#pragma once
// Turns frame times into a whole number of fixed physics steps, carrying the remainder to the
// next frame. A long frame runs at most maxSteps steps and drops the rest of its time, so a stall
// never snowballs.
#include <algorithm>

namespace hf {

class FixedStepper {
 public:
  explicit FixedStepper(double stepSeconds = 1.0 / 50, int maxSteps = 17)
      : step_(stepSeconds), maxSteps_(maxSteps) {}

  // Seconds of this frame in; the number of steps due out.
  int advance(double seconds) {
    carried_ += std::max(seconds, 0.0);
    // The small slack keeps frames of exactly one step from losing one to rounding.
    int steps = int((carried_ + 1e-9) / step_);
    carried_ = std::max(carried_ - steps * step_, 0.0);
    if (steps > maxSteps_) {
      steps = maxSteps_;
      carried_ = 0;
    }
    return steps;
  }
  // Fraction of a step that has passed since the last one, 0..1.
  double phase() const { return std::min(carried_ / step_, 1.0); }
  void reset() { carried_ = 0; }

 private:
  double step_;
  int maxSteps_;
  double carried_ = 0;
};

}  // namespace hf
