#pragma once
// Blocks of four positions: the manager's children are the blocks, and those standing at their
// answers are in ClearInfo. After a touched turn, a ClearInfo as long as the blocks shows the key
// and starts both glasses' lists; the lock then stays set.
#include <vector>

#include "puzzles/PuzzleFrame.h"
#include "scene/component.h"

class Puzzle_S15_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S15_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S15_Locker_Manager> instance;

  std::vector<hf::Ref<hf::Transform>> ClearInfo;
  std::vector<hf::Ref<hf::Transform>> Block_Obj;  // its own children, at start
  bool isMoving = false;
  bool isClear = false;
  hf::Ref<hf::Object> key_obj;
  hf::Ref<MyEventCtrl> front_left_glass, front_right_glass;

  void OpenWindow();

  void awake() override { puzzle::registerInstance(instance, this); }
  void start() override;
  void describe(hf::Fields& f) override;
};
