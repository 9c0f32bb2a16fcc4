#pragma once
// A dial of the hall of electricity's door lock: metal; it presses along the world's z only and
// steps its digit when fully in.
#include "puzzles/DigitDial.h"

class Puzzle_S18_Locker_Puzzle2 : public DigitDialPuzzle {
  HF_COMPONENT(Puzzle_S18_Locker_Puzzle2)

 public:
  Puzzle_S18_Locker_Puzzle2() : DigitDialPuzzle(AudioData::SFX_data::sfx_button_metal_normal) {}

 protected:
  DigitDialManager* Manager() const override;
  hf::Vec3 Offset() const override { return {0, 0, moveZ}; }
  void describeOffset(hf::Fields& f) override { f("moveZ", moveZ); }
};
