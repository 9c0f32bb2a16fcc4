#pragma once
// A ring of the rose window. The manager arms it (enables this component) at a touch-down on
// it; the touch-down then starts the drag loop, which turns the ring by the finger's sweep about
// its centre (times power) and, at the release, snaps it to the nearest of maxangle positions
// of the unscaled sweep, disarms it and lets the manager check. A disarmed ring ignores touches,
// so a solved window's rings, which are never armed again, stay still.
#include "core/sequence.h"
#include "puzzles/RingSweep.h"

class Puzzle_S8_Locker_Puzzle : public RingSweepPiece {
  HF_COMPONENT(Puzzle_S8_Locker_Puzzle)

 public:
  static constexpr float kPositionDegrees = 45;

  hf::Vec3 prevMousePosition{0};  // the pointer at the touch-down
  int _count = 0;                 // the position after the last release
  int maxangle = 8;               // positions in a turn; a divisor of 360
  float stopangle = 0;            // the last released sweep within 0..360
  int clearCount = 0;             // the answer position
  bool d_clear = false;           // position 8, a full turn, counts as in place too

  using Touch_Event::DoDrag;
  using Touch_Event::DoEnd;
  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 position) override;
  // The drag loop: once at once, then every frame until the ring is disarmed.
  hf::Sequence Turn();
  void Click(hf::Vec3 position);
  void DoDrag();
  void DoEnd();
  // The position nearest the sweep (halves to even); puts the ring in or out of the progress.
  int CountCircle();

  void describe(hf::Fields& f) override;
};
