#pragma once
// The bell chamber's panel: the scene sets CheckClear (left at 0 it never decides); its lamp's glow
// shows the result. The error sounds at the reset.
#include "core/ref.h"
#include "puzzles/PressSequence.h"

class Puzzle_S32_Locker_Manager : public MeshLampSequenceManager {
  HF_COMPONENT(Puzzle_S32_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S32_Locker_Manager> instance;

  Puzzle_S32_Locker_Manager() : MeshLampSequenceManager(0, true) {}
  void awake() override;

 protected:
  hf::Sequence Success() override;
  hf::Sequence Failure() override;
};
