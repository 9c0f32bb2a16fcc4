#pragma once
// The attic's keypad: opens for answerStr, exactly.
#include <string>

#include "puzzles/Puzzle/KeypadManager.h"

class Puzzle_S6_Locker_Manager : public KeypadManager {
  HF_COMPONENT(Puzzle_S6_Locker_Manager)

 public:
  std::string answerStr;

  void describe(hf::Fields& f) override;

 protected:
  bool Opens() const override { return inputStr == answerStr; }
};
