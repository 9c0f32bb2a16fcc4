#pragma once
// Keeps the box lid's tile highlights in step with the zoomed view: every tile's off while the
// view is not zoomed, the waiting tiles' back on every 0.4 s while it is.
#include "puzzles/PieceSwap.h"
#include "scene/component.h"

class Puzzle_S17_BoxCheck : public hf::Component {
  HF_COMPONENT(Puzzle_S17_BoxCheck)

 public:
  bool zoom = false;
  float delayTimer = puzzle::kHighlightRefreshSeconds;

  void update() override;
};
