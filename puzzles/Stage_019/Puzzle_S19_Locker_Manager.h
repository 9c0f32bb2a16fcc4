#pragma once
// A row of dice, faces 1..5: after every turn the faces, in the child order of dic_obj, are
// compared with dic_num_clear. All equal solves it for good.
#include <vector>

#include "puzzles/PuzzleFrame.h"
#include "scene/component.h"

class Puzzle_S19_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S19_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S19_Locker_Manager> instance;

  hf::Ref<hf::Transform> dic_obj;
  std::vector<hf::Ref<hf::Transform>> dic_obj_list;  // its children, at start
  std::vector<int> dic_num_clear;
  bool isRotating = false;
  bool isClear = false;
  hf::Ref<MyEventCtrl> myEvent_clear;

  void Clear();

  void awake() override { puzzle::registerInstance(instance, this); }
  void start() override;
  void describe(hf::Fields& f) override;
};
