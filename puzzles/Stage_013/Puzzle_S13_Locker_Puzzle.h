#pragma once
// A dial of the bank vault's strongbox: metal; it presses along the world's axes and steps its
// digit when fully in.
#include "puzzles/DigitDial.h"

class Puzzle_S13_Locker_Puzzle : public DigitDialPuzzle {
  HF_COMPONENT(Puzzle_S13_Locker_Puzzle)

 public:
  Puzzle_S13_Locker_Puzzle() : DigitDialPuzzle(AudioData::SFX_data::sfx_button_metal_normal) {}

 protected:
  DigitDialManager* Manager() const override;
};
