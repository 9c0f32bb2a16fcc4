#pragma once
// The ring and the window of the tile lines: seven tiles show, ring positions 1 to 7, between the
// world y coordinates up (top end) and dp (bottom end).
#include "puzzles/PuzzleFrame.h"
#include "puzzles/SlidingRow.h"
#include "scene/component.h"

class Puzzle_S16_SlideManager : public hf::Component {
  HF_COMPONENT(Puzzle_S16_SlideManager)

 public:
  static hf::Ref<Puzzle_S16_SlideManager> instance;
  static constexpr int kWindow = 7;

  puzzle::TileRow* thisFloor = nullptr;  // the manager's line now driven
  int currentIndex = 1;
  float up = 0, dp = 0;

  void ChangeThisFloor(puzzle::TileRow& newFloor) { thisFloor = &newFloor; }
  void MoveUp();
  void MoveDown();
  void UpdateObjectStates();

  void awake() override { puzzle::registerInstance(instance, this); }
  void describe(hf::Fields& f) override;
};
