#pragma once
// A knob: turns its parent by rotZ degrees about its own y at each touch, and lands exactly. Its
// count runs 1 to 5 after successive turns from 0, the fifth stored as 0, so the answer is one of
// 1..5 and a knob left at 0 takes no part until it is turned.
#include "core/math.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"

class Puzzle_S24_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S24_Locker_Puzzle)

 public:
  hf::Ref<hf::Transform> target;  // the parent, at start
  float rotZ = 72;
  float duration = 0.3f;
  hf::EasingField curve;
  hf::Quat endRotation{1, 0, 0, 0};
  int clear_count = 0;
  int clear_num = 1;
  hf::Tween rotateTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void EndPos();
  void ClearCheck();

  void start() override;
  void describe(hf::Fields& f) override;
};
