#pragma once
// Four lines of tiles behind a window of seven, slid up or down. Nothing checks them: the lines
// show an arrangement that the player reads, and the buttons keep working for the whole room.
#include "puzzles/PuzzleFrame.h"
#include "puzzles/SlidingRow.h"
#include "scene/component.h"

class Puzzle_S16_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S16_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S16_Locker_Manager> instance;

  hf::Ref<hf::Transform> f_Lineobj, s_Lineobj, t_Lineobj, fs_Lineobj;
  puzzle::TileRow f_line, s_line, t_line, fs_line;  // their children, at start
  bool isMoving = false;
  bool isSlider = false;

  void awake() override { puzzle::registerInstance(instance, this); }
  void start() override;
  void describe(hf::Fields& f) override;
};
