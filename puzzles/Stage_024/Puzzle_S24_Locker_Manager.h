#pragma once
// Five knobs, each with five positions: the knobs standing at their answers are in ClearInfo, and
// the fifth one there solves the lock. Solved, the lock stays set.
#include <vector>

#include "puzzles/PuzzleFrame.h"
#include "scene/component.h"

class Puzzle_S24_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S24_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S24_Locker_Manager> instance;
  static constexpr int kKnobs = 5;

  std::vector<hf::Ref<hf::Transform>> ClearInfo;
  bool isMoving = false;
  hf::Ref<MyEventCtrl> myEvent_clear;

  void StageClear();

  void awake() override { puzzle::registerInstance(instance, this); }
  void describe(hf::Fields& f) override;
};
