#pragma once
// A button of the tile rows: presses into the wall along world z, then slides its row one tile
// left or right.
#include "puzzles/SlidingRow.h"

class Puzzle_S13_Locker_Puzzle2 : public SlideRowButton {
  HF_COMPONENT(Puzzle_S13_Locker_Puzzle2)

 public:
  bool isRight = false;  // slides its row to the right, else to the left
  bool f_floor = false, s_floor = false, t_floor = false;  // the row it drives
  float slider_moveX = 0;                                  // world units, signed like the step
  float btn_moveZ = 0;

  void CheckFloor() override;
  void ClearChecking() override;
  void describe(hf::Fields& f) override;

 protected:
  bool& pressLock() override;
  bool& slideLock() override;
  hf::Vec3 pressOffset() const override { return {0, 0, btn_moveZ}; }
  hf::Vec3 slideOffset() const override { return {slider_moveX, 0, 0}; }
};
