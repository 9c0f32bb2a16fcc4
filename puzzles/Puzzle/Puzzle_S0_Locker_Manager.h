#pragma once
// The entrance hall's keypad has no code: any four keys open it, unless one of them is * or #.
#include "puzzles/Puzzle/KeypadManager.h"

class Puzzle_S0_Locker_Manager : public KeypadManager {
  HF_COMPONENT(Puzzle_S0_Locker_Manager)

 protected:
  bool Opens() const override { return inputStr.find_first_of("*#") == std::string::npos; }
};
