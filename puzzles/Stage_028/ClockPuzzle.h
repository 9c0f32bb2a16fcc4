#pragma once
// A clock hand that turns about its own -x while its two objects are both shown, and keeps its
// angle while they are not. Entering the hours 2, 5, 8 and 11 of the dial it blinks its LED 2, 3,
// 4 and 1 times: the clue for another puzzle of the room. Hour 0 is where the scene puts it.
#include "core/ref.h"
#include "core/sequence.h"
#include "scene/component.h"

class ClockPuzzle : public hf::Component {
  HF_COMPONENT(ClockPuzzle)

 public:
  static constexpr float kBlinkSeconds = 0.15f;  // each way
  static constexpr float kDarkSeconds = 0.3f;    // the closing fade

  hf::Ref<hf::Transform> sp_led;
  hf::Ref<hf::Object> acttive_obj1, acttive_obj2;
  float rotationSpeed = 30;  // degrees per second
  float currentAngle = 0;    // turned so far, 0..360

  void RotateClockHand();
  void SetBlinkingAnimation(int loopCount);
  // The nearest hour of an angle, halves to the even one.
  static int HourOf(float angle);
  // The blinks an hour gives; 0 for the hours without.
  static int BlinksAt(int hour);

  void update() override;
  void describe(hf::Fields& f) override;

 private:
  int hour_ = 0;
};
