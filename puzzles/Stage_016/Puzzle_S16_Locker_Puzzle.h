#pragma once
// A button of the tile lines: presses along world x, then slides its line one tile up or down.
#include "puzzles/SlidingRow.h"

class Puzzle_S16_Locker_Puzzle : public SlideRowButton {
  HF_COMPONENT(Puzzle_S16_Locker_Puzzle)

 public:
  bool isUp = false;
  bool f_line = false, s_line = false, t_line = false, fs_line = false;
  float slider_moveY = 0;
  float btn_moveX = 0;

  void CheckFloor() override;
  void ClearChecking() override;
  void describe(hf::Fields& f) override;

 protected:
  bool& pressLock() override;
  bool& slideLock() override;
  hf::Vec3 pressOffset() const override { return {btn_moveX, 0, 0}; }
  hf::Vec3 slideOffset() const override { return {0, slider_moveY, 0}; }
};
