#pragma once
// The lighthouse's dial of digit wheels: it opens as soon as the wheels show the answer's digits
// in any order, each answer digit shown by a wheel of its own (a digit that comes twice needs two
// wheels); wheels beyond the answer's digits are free. Open, the labels light white one wheel at
// a time and the clear list plays; there is no failure.
#include <vector>

#include "core/ref.h"
#include "core/sequence.h"
#include "scene/component.h"

class MyEventCtrl;
class Puzzle_S27_Locker_Button;

class Puzzle_S27_Locker_Manager_ : public hf::Component {
  HF_COMPONENT(Puzzle_S27_Locker_Manager_)

 public:
  static constexpr double kLightStep = 0.1;  // seconds between the wheels lighting

  hf::Ref<MyEventCtrl> myEvent_clear;
  std::vector<hf::Ref<Puzzle_S27_Locker_Button>> buttons;
  std::vector<int> answerNums{0, 0, 0, 0};
  bool isClear = false;

  // After each turn of a wheel.
  void Check_Answer();
  // Whether the wheels show the answer's digits, in any order.
  bool Matches() const;
  hf::Sequence OnClear();

  void describe(hf::Fields& f) override;
};
