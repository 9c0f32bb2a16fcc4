#pragma once
// The aviary's panel: five presses by default; its lamp's own colour shows the result. The error
// sounds at the reset.
#include "core/ref.h"
#include "puzzles/PressSequence.h"

class Puzzle_S28_Locker_Manager : public MeshLampSequenceManager {
  HF_COMPONENT(Puzzle_S28_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S28_Locker_Manager> instance;

  Puzzle_S28_Locker_Manager() : MeshLampSequenceManager(5, true) {}
  void awake() override;

 protected:
  hf::Sequence Success() override;
  hf::Sequence Failure() override;
};
