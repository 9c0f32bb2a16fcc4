#pragma once
// A die that turns its second child by rotZ about its own z at each touch, through faces 1..5.
#include "core/math.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"

class Puzzle_S19_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S19_Locker_Puzzle)

 public:
  static constexpr int kFaces = 5;

  hf::Ref<hf::Transform> target;  // the second child, at start
  float rotZ = 72;
  float duration = 0.3f;
  hf::EasingField curve;
  int num = 1;
  hf::Tween rotateTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override { TweenRotation(); }
  void TweenRotation();
  void ChangeDic();

  void start() override;
  void describe(hf::Fields& f) override;
};
