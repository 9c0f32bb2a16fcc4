#pragma once
// Four pieces of four positions each: a piece that comes to its answer joins ClearInfo, and the
// fourth to join solves the puzzle at that moment. Solved, the lock stays set.
#include <vector>

#include "puzzles/PuzzleFrame.h"
#include "scene/component.h"

class Puzzle_S27_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S27_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S27_Locker_Manager> instance;
  static constexpr int kPieces = 4;

  std::vector<hf::Ref<hf::Transform>> ClearInfo;
  bool isMoving = false;
  hf::Ref<MyEventCtrl> myEvent_clear;

  // True when this call solved it.
  bool ClearPuzzle();

  void awake() override { puzzle::registerInstance(instance, this); }
  void describe(hf::Fields& f) override;
};
