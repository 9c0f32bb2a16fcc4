#pragma once
// Digit dials: four buttons, each with a label showing one digit, that press in and out and step
// their digit 0..9 and round. A dial is counted while its digit is its answer; the lock opens
// when four are counted, at the end of the press that made the fourth match. There is no
// failure: a wrong digit waits for the next press. The manager's isMoving is the lock of all
// four dials, and stays set once the lock is open.
//
// A dial starting on its answer is not counted until a press brings it round again, since only a
// press updates the count.
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "foundation/AudioData.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"
#include "scene/component.h"

namespace hf {
class TextMesh;
}

class DigitDialManager : public hf::Component {
 public:
  static constexpr int kDials = 4;

  std::vector<hf::Ref<hf::Object>> PasswordClear;  // the dials on their answer
  bool isMoving = false;

  // Opens the lock when four dials are on their answer; otherwise does nothing.
  void ClearSafeRockPassWord();

 protected:
  virtual void OnSolved() = 0;
};

class DigitDialPuzzle : public Touch_Event {
 public:
  hf::Ref<hf::TextMesh> _count;  // shows passwordNum
  int passwordNum = 0;
  int clearNum = 0;
  float moveX = 0, moveY = 0, moveZ = 0;
  float duration = 0.12f;  // each way
  hf::EasingField curve;
  hf::Vec3 curPos{0};
  hf::Tween moveTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  // Fully in: the digit steps and the dial returns; at rest the lock checks or frees the dials.
  void ReturnToOriginalPosition();

  void describe(hf::Fields& f) override;

 protected:
  explicit DigitDialPuzzle(AudioData::SFX_data sound) : sound_(sound) {}
  // The stage's manager, through its instance; nullptr while there is none.
  virtual DigitDialManager* Manager() const = 0;
  // The press, in world axes.
  virtual hf::Vec3 Offset() const { return {moveX, moveY, moveZ}; }
  // What follows once the dial is fully in.
  virtual void PressedIn() { ReturnToOriginalPosition(); }
  // The offset's fields in the scene.
  virtual void describeOffset(hf::Fields& f);
  // Steps the digit, shows it and counts the dial in or out; returns how many are counted.
  std::size_t StepDigit();
  // Frees the dials, or opens the lock when `matched` is four.
  void Settle(std::size_t matched);

  AudioData::SFX_data sound_;
};
