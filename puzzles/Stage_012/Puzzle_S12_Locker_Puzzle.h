#pragma once
// The frame shop's buttons: they press along their own z.
#include "puzzles/PressSequence.h"

class Puzzle_S12_Locker_Puzzle : public PressSequenceButton {
  HF_COMPONENT(Puzzle_S12_Locker_Puzzle)

 public:
  float moveZ = 0.1f;

  void describe(hf::Fields& f) override;

 protected:
  PressSequenceManager* Manager() const override;
  hf::Vec3 Offset() const override { return {0, 0, moveZ}; }
};
