#pragma once
// Buttons that press in and come back, pressed in one order that the scene sets (a button may
// come more than once). Every press is appended to the attempt and counted; when the count
// reaches CheckClear the attempt is judged once against ClearCheck. A right attempt plays the
// stage's success lights and starts the clear list; a wrong one is emptied and blinks red. After a
// success nothing resets: the buttons still press, the count runs past CheckClear and nothing is
// judged again.
//
// One button moves at a time: the manager's isMoving is set at the press and cleared when the
// button is back, and the check runs as soon as the button is fully in, while it returns.
#include <vector>

#include "core/ref.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"
#include "scene/component.h"

class PressSequenceManager : public hf::Component {
 public:
  std::vector<hf::Ref<hf::Object>> Clearinfo;   // this attempt's presses, in order
  std::vector<hf::Ref<hf::Object>> ClearCheck;  // the answer
  int count = 0;                                // presses in this attempt
  int CheckClear;                               // the press at which an attempt is judged
  bool isMoving = false;

  // A press of `button`: appended to the attempt.
  void Press(hf::Object& button);
  // Judges the attempt once it has CheckClear presses.
  void Clear();
  virtual void ReStart();
  virtual void StartBlinkEffect() = 0;
  virtual void StartBlinkEffectFalse() = 0;

  void describe(hf::Fields& f) override;

 protected:
  explicit PressSequenceManager(int checkClear) : CheckClear(checkClear) {}
};

class PressSequenceButton : public Touch_Event {
 public:
  float duration = 0.15f;  // each way
  hf::EasingField curve;
  hf::Vec3 curPos{0};  // where the press started, in the world
  hf::Tween moveTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  // Fully in: back again, and the manager checks at once.
  void OnMoveComplete();

  void describe(hf::Fields& f) override;

 protected:
  // The stage's manager, through its instance; nullptr while there is none.
  virtual PressSequenceManager* Manager() const = 0;
  // The press, along the button's own axes and scaled with it.
  virtual hf::Vec3 Offset() const = 0;
};
