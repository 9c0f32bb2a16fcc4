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

class MyEventCtrl;
namespace hf {
class MeshRenderer;
}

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
  // Empties the attempt and starts the failure blink; some panels sound the error here.
  void ReStart();
  void StartBlinkEffect();
  void StartBlinkEffectFalse();

  void describe(hf::Fields& f) override;

 protected:
  PressSequenceManager(int checkClear, bool errorAtReset)
      : CheckClear(checkClear), errorAtReset_(errorAtReset) {}
  // The stage's lights: success ends with the clear list, failure with the blocker off.
  virtual hf::Sequence Success() = 0;
  virtual hf::Sequence Failure() = 0;

 private:
  bool errorAtReset_;
};

// A panel whose lamp is a mesh: its material's colours answer.
class MeshLampSequenceManager : public PressSequenceManager {
 public:
  hf::Ref<hf::Object> sp_led;
  hf::Ref<MyEventCtrl> myEvent_clear;

  void describe(hf::Fields& f) override;

 protected:
  using PressSequenceManager::PressSequenceManager;
  hf::MeshRenderer* Lamp() const;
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
