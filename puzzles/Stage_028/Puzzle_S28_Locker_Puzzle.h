#pragma once
// The aviary's buttons: they press along their own x.
#include "puzzles/PressSequence.h"

class Puzzle_S28_Locker_Puzzle : public PressSequenceButton {
  HF_COMPONENT(Puzzle_S28_Locker_Puzzle)

 public:
  float moveX = 0.1f;

  void describe(hf::Fields& f) override;

 protected:
  PressSequenceManager* Manager() const override;
  hf::Vec3 Offset() const override { return {moveX, 0, 0}; }
};
