#pragma once
// A door of the archive's cabinet: its tappable part hangs from the hinged leaf, which turns by
// rotY degrees about its own y to open and back by as much to close. isOpen must match the
// leaf's pose in the scene.
#include "core/ref.h"
#include "motion/easing_field.h"
#include "room/Touch_Event.h"

namespace hf {
class Transform;
}

class Puzzle_S31_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S31_Locker_Puzzle)

 public:
  hf::Ref<hf::Transform> target;  // the leaf, taken at start
  float rotY = 90;                // degrees
  float duration = 0.5f;
  hf::EasingField curve_open, curve_close;
  bool isOpen = false;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  // The door has finished turning: the cabinet is judged.
  void OnMoveComplete();

  void start() override;
  void describe(hf::Fields& f) override;
};
