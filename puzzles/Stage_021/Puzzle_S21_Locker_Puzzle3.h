#pragma once
// A selector of the set lock. It presses along its own z and comes back, and only then shows
// its next symbol and writes the index into its entry of the lock's ClearInfo.
#include "core/math.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "puzzles/SymbolSelector.h"

namespace hf {
class Transform;
}

class Puzzle_S21_Locker_Puzzle3 : public SymbolSelector {
  HF_COMPONENT(Puzzle_S21_Locker_Puzzle3)

 public:
  hf::Ref<hf::Transform> num;  // the symbols' holder: the first child, taken at start
  int clear_list_num = 0;      // its entry of ClearInfo
  float moveZ = 0;
  float duration = 0.1f;
  hf::EasingField curve;
  hf::Vec3 curPos{0};
  hf::Tween moveTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void OnButtonClick();
  void ClearCheck();
  void OnMoveComplete();

  void start() override;
  void describe(hf::Fields& f) override;
};
