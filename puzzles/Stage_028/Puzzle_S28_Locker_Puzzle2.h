#pragma once
// A button of the aviary's dials: pressed in along its own z and back, then it turns its dial
// by rotZ about the dial's own z and counts the dial on, 1 to 4 and round. Only then is the dial
// judged and the buttons freed.
#include "core/ref.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"
#include "scene/transform.h"

class Puzzle_S28_Locker_Puzzle2 : public Touch_Event {
  HF_COMPONENT(Puzzle_S28_Locker_Puzzle2)

 public:
  static constexpr int kPositions = 4;

  hf::Ref<hf::Transform> target;  // the dial
  hf::Vec3 curPos{0};
  hf::Tween moveTween, rotateTween;
  float rotZ = 90;
  float moveZ = 0.1f;
  float duration = 0.2f;
  int clear_check = 1;  // the answer, 1..4
  int clear_count = 1;  // the dial's position; its pose in the scene is 1
  hf::EasingField curve;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 position) override;
  void OnMoveComplete();
  void MoveClock();
  void ClearCheck();

  void describe(hf::Fields& f) override;
};
