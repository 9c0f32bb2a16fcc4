#pragma once
// Two rows of dice, faces 1..6, one behind (back) and one in front, sharing one lock. Each row
// solves on its own when its faces, in child order, equal its answer list: it opens its two
// glasses and freezes its own dice; the other row keeps working.
#include <vector>

#include "puzzles/PuzzleFrame.h"
#include "scene/component.h"

class Puzzle_S20_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S20_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S20_Locker_Manager> instance;

  hf::Ref<hf::Transform> back_dic_obj, front_dic_obj;
  std::vector<hf::Ref<hf::Transform>> back_dic_obj_list, front_dic_obj_list;  // at start
  std::vector<int> back_dic_num_, front_dic_num_;
  bool isRotating = false;
  bool back_isClear = false, front_isClear = false;
  hf::Ref<MyEventCtrl> black_left_glass, black_right_glass;  // the back row's solve
  hf::Ref<MyEventCtrl> front_left_glass, front_right_glass;

  void BackClear();
  void FrontClear();

  void awake() override { puzzle::registerInstance(instance, this); }
  void start() override;
  void describe(hf::Fields& f) override;
};
