#pragma once
// A selector of the four-symbol lock. The symbol changes at the touch; the button then presses
// by an offset in world axes and comes back, and only then may the lock open.
#include "core/math.h"
#include "puzzles/PressThenReturn.h"
#include "puzzles/SymbolSelector.h"

namespace hf {
class Transform;
}

class Puzzle_S22_Locker_Puzzle : public SymbolSelector, public puzzle::PressedPiece {
  HF_COMPONENT(Puzzle_S22_Locker_Puzzle)

 public:
  hf::Ref<hf::Transform> num;  // the symbols' holder
  int clear_count = 0;         // the answer's index

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void OnButtonClick();
  void ClearCheck();
  void ReturnToOriginalPosition();

  void start() override;
  void describe(hf::Fields& f) override;

 private:
  void OnReturned();
  bool opensWhenBack_ = false;
};
