#pragma once
// The ring and the window of the tile rows: five tiles show, ring positions 2 to 6, between the
// world x coordinates lp (left end) and rp (right end). It drives whichever row a button handed
// it last.
#include "puzzles/PuzzleFrame.h"
#include "puzzles/SlidingRow.h"
#include "scene/component.h"

class Puzzle_S13_SlideManager : public hf::Component {
  HF_COMPONENT(Puzzle_S13_SlideManager)

 public:
  static hf::Ref<Puzzle_S13_SlideManager> instance;
  static constexpr int kWindow = 5;

  // The manager's own row list, so that every ring step stays in that row; none before a button
  // chose one.
  puzzle::TileRow* thisFloor = nullptr;
  int currentIndex = 2;  // the ring position of the window's first tile
  float lp = 0, rp = 0;

  void ChangeThisFloor(puzzle::TileRow& newFloor) { thisFloor = &newFloor; }
  void MoveRight();
  void MoveLeft();
  void UpdateObjectStates();

  void awake() override { puzzle::registerInstance(instance, this); }
  void describe(hf::Fields& f) override;
};
