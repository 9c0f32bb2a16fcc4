#pragma once
// A moon or sun tile of the box's lid. The piece sits on the tile's first child, which also
// carries its highlight; a tap lifts the tile (`target`) along its own x, and the second tile of
// the same set up changes places with the first at that height before both come down.
#include "core/ref.h"
#include "puzzles/PieceSwap.h"

class Puzzle_S17_Locker_Manager2;

class Puzzle_S17_Locker_Puzzle2 : public SwapPiece {
  HF_COMPONENT(Puzzle_S17_Locker_Puzzle2)

 public:
  hf::Ref<hf::Transform> target;  // the tile that moves; the piece's parent unless set
  float moveX = 0.2f;
  bool sun_block = false;  // a sun tile; a moon tile otherwise

  void ListInfo() override;
  void ChangePos_Moon();
  void ChangePos_Sun();
  void awake() override;
  void describe(hf::Fields& f) override;

 protected:
  hf::Transform& Tile() override { return *target; }
  hf::Vec3 Lift() const override { return {moveX, 0, 0}; }
  bool BoardLocked() const override;

 private:
  // The exchange within one set.
  void ChangePos(puzzle::Order& waiting,
                 void (Puzzle_S17_Locker_Manager2::*reorder)(hf::Transform*, hf::Transform*));
};
