#pragma once
// The aviary's four clock dials, each stepped a quarter turn by its button: positions 1 to 4,
// starting at 1. Four dials at their answers solve it once, and the buttons stay locked.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"
#include "scene/transform.h"

class MyEventCtrl;

class Puzzle_S28_Locker_Manager2 : public hf::Component {
  HF_COMPONENT(Puzzle_S28_Locker_Manager2)

 public:
  static constexpr int kDials = 4;

  static hf::Ref<Puzzle_S28_Locker_Manager2> instance;

  hf::Ref<MyEventCtrl> myEvent_clear;
  std::vector<hf::Ref<hf::Transform>> ClearInfo;  // the dials at their answers
  bool isMoving = false;                          // kept set once solved

  void ClearPuzzle();

  void awake() override;
  void describe(hf::Fields& f) override;
};
