#pragma once
// The nine numbered tiles: a 3 by 3 grid, reordered by swapping two tiles at a time, solved when
// every row and every column adds up to kLineSum. Solved, it stays locked.
#include "core/ref.h"
#include "puzzles/PieceSwap.h"
#include "scene/component.h"

class MyEventCtrl;

class Puzzle_S34_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S34_Locker_Manager)

 public:
  static constexpr int kSide = 3;
  static constexpr int kTiles = kSide * kSide;
  static constexpr int kLineSum = 6;
  static hf::Ref<Puzzle_S34_Locker_Manager> instance;

  hf::Ref<MyEventCtrl> myEvent_clear;
  puzzle::Order frameList;  // lifted, waiting to be swapped
  hf::Ref<hf::Transform> clear_obj;
  puzzle::Order clear_objs;  // the tiles in grid order, three to a row
  bool main_isMoving = false;
  bool zoom = false;
  float delayTimer = puzzle::kHighlightRefreshSeconds;

  void ClearCheck();
  void ChangeObjectOrderMoon(hf::Transform* firstObject, hf::Transform* secondObject);

  void awake() override;
  void onEnable() override;
  void update() override;
  void describe(hf::Fields& f) override;

 private:
  bool orderRead_ = false;
};
