#pragma once
// A frame of the gallery's frame board: a tap pulls it out from the wall along its own x; the
// second frame out swaps with the first, out further, across, in and back onto the wall.
#include "puzzles/PieceSwap.h"

class Puzzle_S29_Locker_Puzzle02 : public SwapPiece {
  HF_COMPONENT(Puzzle_S29_Locker_Puzzle02)

 public:
  static constexpr hf::Vec3 kRaise{2, 0, 0};  // along the frame's own axes
  static constexpr int kSlideAxis = 0;        // the swap crosses keeping world x

  float moveX = 0.3f;

  void ListInfo() override;
  void ChangePos_Frame();
  void describe(hf::Fields& f) override;

 protected:
  hf::Vec3 Lift() const override { return {moveX, 0, 0}; }
  bool BoardLocked() const override;
};
