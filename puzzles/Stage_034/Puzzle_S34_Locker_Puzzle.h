#pragma once
// A numbered tile of the nine: a tap lifts it along its own y; the second tile up swaps with the
// first, up further, across, down onto the other's place.
#include <cstdint>

#include "puzzles/PieceSwap.h"

class Puzzle_S34_Locker_Puzzle : public SwapPiece {
  HF_COMPONENT(Puzzle_S34_Locker_Puzzle)

 public:
  static constexpr hf::Vec3 kRaise{0, 2, 0};  // along the tile's own axes
  static constexpr int kSlideAxis = 1;        // the swap crosses keeping world y

  float moveY = 0.3f;
  std::int32_t count = 0;  // the number the tile carries

  void ListInfo() override;
  void ChangePos_Frame();
  void describe(hf::Fields& f) override;

 protected:
  hf::Vec3 Lift() const override { return {0, moveY, 0}; }
  bool BoardLocked() const override;
};
