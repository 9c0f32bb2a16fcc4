#pragma once
// A keypad lock: each key types its text; at the fourth key since the last reset the lock checks
// what was typed. A right code blinks the LED green and starts the clear list once; a wrong one
// blinks it red and empties the display for a fresh attempt. Keys pressed after a success still
// type, but the count is past four and nothing is checked again.
//
// The stages' locks derive from this one, which blinks as the attic's does: toggles green and
// black four times, or red and black six times, a tenth of a second each.
#include <string>

#include "core/ref.h"
#include "core/sequence.h"
#include "scene/component.h"

class MeshColor;
class MyEventCtrl;
class SegmentDisplay;

class KeypadManager : public hf::Component {
 public:
  static constexpr int kCodeLength = 4;
  static constexpr double kBlinkSeconds = 0.1;
  static constexpr double kOpenPause = 0.2;  // after the blink, before the clear list

  hf::Ref<SegmentDisplay> tmp_input;  // shows inputStr
  hf::Ref<MeshColor> sp_led;
  hf::Ref<MyEventCtrl> myEvent_clear;
  std::string inputStr;  // typed since the last reset
  int inputCount = 0;

  // A key's text: appended and shown; the fourth since the reset is checked.
  void InputString(const std::string& str);
  void Check_Answer();
  virtual hf::Sequence OnClear();
  virtual hf::Sequence OnWorng();

  void describe(hf::Fields& f) override;

 protected:
  // Whether inputStr opens the lock.
  virtual bool Opens() const = 0;
  // The display and the count back to nothing.
  void ResetInput();
};
