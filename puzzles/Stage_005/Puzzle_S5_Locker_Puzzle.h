#pragma once
// A clock's button. A press pushes it along the world axes by (moveX, moveY, moveZ); at the
// bottom it turns its clock by (rotX, rotY, rotZ) about the clock's own axes while it springs
// back. The clock is judged when its turn ends, the buttons free again when the button is back.
//
// A clock's position is its world angle about z (blue_clock) or x, in 45 degree steps rounded
// halves to even: 0 below 22.5 degrees, 8 from 337.5 up. It is in place at clearangle.
//
// Copy, when set, is a second dial that takes every step the clock takes, about its own axes:
// a face elsewhere in the room that shows where the clock stands. It is never judged.
#include "core/ref.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"
#include "scene/transform.h"

class Puzzle_S5_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S5_Locker_Puzzle)

 public:
  static constexpr float kPositionDegrees = 45;

  hf::Ref<hf::Transform> Clock;
  hf::Ref<hf::Transform> Copy;
  hf::EasingField curve;
  hf::Tween moveTween, rotateTween, copyTween;
  hf::Vec3 curPos{0};
  float moveX = 0, moveY = 0, moveZ = 0;  // world axes
  float rotX = 0, rotY = 0, rotZ = 0;     // the clock's own axes, degrees
  float duration = 0.2f;
  int clearangle = 0;  // 0..8
  bool blue_clock = false;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 position) override;
  void ReturnToOriginalPosition();
  void MoveClock();
  void ClearCheck();
  // The clock's position now, 0..8.
  int ClockPosition() const;

  void describe(hf::Fields& f) override;
};
