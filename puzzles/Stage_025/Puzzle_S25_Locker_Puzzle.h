#pragma once
// A selector of the six-symbol lock: its symbols are its own children, it starts on the
// scene's symbol, and it does not move; the symbol changes at the touch. A selector that starts
// on its answer counts only once it has gone round to it.
#include "puzzles/SymbolSelector.h"

class Puzzle_S25_Locker_Puzzle : public SymbolSelector {
  HF_COMPONENT(Puzzle_S25_Locker_Puzzle)

 public:
  int clear_count = 0;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void OnButtonClick();
  void ClearCheck();

  void start() override;
  void describe(hf::Fields& f) override;
};
