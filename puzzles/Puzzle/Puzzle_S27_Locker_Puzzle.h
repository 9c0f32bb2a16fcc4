#pragma once
// A piece that turns its first child by (rotX, rotY, rotZ) at each touch, through positions 1..4.
#include "core/math.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"

class Puzzle_S27_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S27_Locker_Puzzle)

 public:
  hf::Ref<hf::Transform> target;  // the first child, at start
  float rotX = 0, rotY = 0, rotZ = 0;
  float duration = 0.3f;
  hf::EasingField curve;
  int current_count = 1;
  int clear_count = 1;  // the answer
  hf::Tween rotateTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void ClearCheck();

  void start() override;
  void describe(hf::Fields& f) override;
};
