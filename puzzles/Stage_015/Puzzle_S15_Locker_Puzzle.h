#pragma once
// A block's handle: turns the block (its parent) by rotZ about its own z at each touch, through
// positions 0..3. A block that starts at its answer counts from the start; the solve is tested
// only once a touched block has finished a turn.
#include "core/math.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"

class Puzzle_S15_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S15_Locker_Puzzle)

 public:
  hf::Ref<hf::Transform> target;  // the parent, at start
  float rotZ = 90;
  float duration = 0.3f;
  hf::EasingField curve;
  int clear_count = 0;
  int clear_num = 0;
  bool isStart = false;  // touched at least once
  hf::Tween rotateTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void CountCheck();
  void ClearCheck();

  void start() override;
  void describe(hf::Fields& f) override;
};
