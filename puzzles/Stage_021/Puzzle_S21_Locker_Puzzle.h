#pragma once
// A lever of the engine room's carriers. A press takes the object in the middle slot onto the
// carrier, pulls the lever along its own x and back, then turns the carrier by rotX about its
// own x in 0.2 s; the objects go round with it into the next slots. At the end of the turn the
// manager counts, and unless that solved it the levers are free again.
#include "core/ref.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"
#include "scene/transform.h"

class Puzzle_S21_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S21_Locker_Puzzle)

 public:
  static constexpr float kTurnSeconds = 0.2f;

  hf::Ref<hf::Transform> target;   // the carrier
  hf::Ref<hf::Transform> mid_obj;  // taken from the middle slot at the last press
  float moveX = 0.3f;
  float rotX = 90;
  float duration = 0.2f;
  hf::Vec3 curPos{0};
  hf::EasingField curve;
  hf::Tween moveTween, rotateTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 position) override;
  void OnMoveComplete();
  void ObjectRot();
  void Check();

  void describe(hf::Fields& f) override;
};
