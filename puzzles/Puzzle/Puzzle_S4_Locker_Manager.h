#pragma once
// The study's keypad: opens for answerStr, exactly. Its LED takes the colour and then blinks by
// showing and hiding; after a failure it stays red.
#include <string>

#include "puzzles/Puzzle/KeypadManager.h"

class Puzzle_S4_Locker_Manager : public KeypadManager {
  HF_COMPONENT(Puzzle_S4_Locker_Manager)

 public:
  std::string answerStr;

  hf::Sequence OnClear() override;
  hf::Sequence OnWorng() override;
  void describe(hf::Fields& f) override;

 protected:
  bool Opens() const override { return inputStr == answerStr; }
};
