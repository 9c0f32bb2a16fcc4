#pragma once
// A die of one of the two rows: turns itself by rotZ about its own z at each touch, through faces
// 1..6. A die of a solved row takes no touches.
#include "core/math.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"

class Puzzle_S20_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S20_Locker_Puzzle)

 public:
  static constexpr int kFaces = 6;

  float rotZ = 60;
  float duration = 0.3f;
  hf::EasingField curve;
  int num = 1;
  bool isBack = false;  // of the back row, else of the front one
  hf::Tween rotateTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override { TweenRotation(); }
  void TweenRotation();
  void ChangeDic();

  void describe(hf::Fields& f) override;
};
