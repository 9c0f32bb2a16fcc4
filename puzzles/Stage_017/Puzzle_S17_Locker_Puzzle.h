#pragma once
// A drag-turn piece of the orrery: a touch on it follows the finger round the object's point on
// main_Cam's screen and turns the object by the sweep (times power) from its rest pose, keeping
// the turn from one drag to the next. The loop ends at the release, which switches the component
// off; a later touch starts it again.
#include "core/ref.h"
#include "core/sequence.h"
#include "puzzles/RingSweep.h"

namespace hf {
class Camera;
}

class Puzzle_S17_Locker_Puzzle : public RingSweepPiece {
  HF_COMPONENT(Puzzle_S17_Locker_Puzzle)

 public:
  hf::Ref<hf::Camera> main_Cam;

  using Touch_Event::DoDrag;
  using Touch_Event::DoEnd;
  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void Click(hf::Vec3 _hit);
  void DoDrag();
  void DoEnd();

  void describe(hf::Fields& f) override;

 private:
  hf::Sequence Follow();
  hf::SequenceHandle follow_;
};
