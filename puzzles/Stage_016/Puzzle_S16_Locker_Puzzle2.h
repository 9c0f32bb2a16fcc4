#pragma once
// A selector of the heart or the diamond set. Its symbols are the children of its first child;
// the symbol changes at the touch, then the button presses in world axes and comes back. A set
// that shows its answer freezes its selectors for good.
#include "core/math.h"
#include "puzzles/PressThenReturn.h"
#include "puzzles/SymbolSelector.h"

namespace hf {
class Transform;
}

class Puzzle_S16_Locker_Puzzle2 : public SymbolSelector, public puzzle::PressedPiece {
  HF_COMPONENT(Puzzle_S16_Locker_Puzzle2)

 public:
  hf::Ref<hf::Transform> num;  // the symbols' holder: the first child, taken at start
  int clear_count = 0;
  bool isHeart = false;   // of the heart set, else of the diamonds
  bool isMoving = false;  // frozen: its set is done

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void OnButtonClick();
  void ClearCheck();
  void ReturnToOriginalPosition();

  void start() override;
  void describe(hf::Fields& f) override;
};
