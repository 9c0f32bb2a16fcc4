#pragma once
// A turn button of the orrery. A press sinks it along its own z; once it is down, the selected
// circle turns power degrees every frame, about its own _spin axis (the negative way for the
// right button), for as long as the finger stays down, and the release brings the button back
// and frees the buttons. A tap released before the button is down brings it straight back
// without turning anything. The circle is taken at the bottom of the press, so selecting
// another while a button is held changes nothing until the next press.
#include "core/ref.h"
#include "core/sequence.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "puzzles/RingSweep.h"
#include "room/Touch_Event.h"
#include "scene/transform.h"

class Puzzle_S17_Locker_Puzzle_Re : public Touch_Event {
  HF_COMPONENT(Puzzle_S17_Locker_Puzzle_Re)

 public:
  using select_vector = puzzle::select_vector;

  hf::Ref<hf::Transform> _targetobject;  // the circle turned, taken at each turn
  bool isDragging = false;               // the turn is under way
  float power = 1;                       // degrees a frame
  select_vector _spin = select_vector::z;
  hf::Quat my_rot{1, 0, 0, 0};  // the circle's local rotation after the last step
  hf::Vec3 curPos{0};
  bool isRight = false;
  float moveZ = 0.1f;
  float duration = 0.1f;
  hf::Tween moveTween;
  hf::EasingField curve;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void Click();
  hf::Sequence Turn();
  void DoDrag_btn();
  void DoEnd_btn();
  void ReStart();
  static hf::Vec3 Get_Vector(select_vector spin, float _data) {
    return puzzle::spinVector(spin, _data);
  }

  void describe(hf::Fields& f) override;

 private:
  // Watches the press for a release before the button is down.
  hf::Sequence WatchPress();
  bool releasedEarly_ = false;
};
