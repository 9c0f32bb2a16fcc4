#pragma once
// A button of the green grid: it carries the collider, and its first child is the lamp face
// whose glow shows it lit. A press lights or darkens it and the buttons met by rays along the
// world's forward, back, right and left, each starting raySpread out and rayLength long. Room
// turning is locked from the touch to the bottom of the press.
#include "core/math.h"
#include "puzzles/PressThenReturn.h"
#include "room/Touch_Event.h"

namespace hf {
class MeshRenderer;
class Transform;
struct RaycastHit;
}  // namespace hf

class Puzzle_S30_Locker_Puzzle : public Touch_Event, public puzzle::PressedPiece {
  HF_COMPONENT(Puzzle_S30_Locker_Puzzle)

 public:
  hf::Ref<hf::Transform> target;  // itself, taken at start
  bool isBlue = false;
  hf::Color current_color{0, 0, 0, 1};  // its dark glow, read at start
  hf::Color led_light{0, 0, 0, 1};      // its lit glow
  hf::Ref<hf::MeshRenderer> material;   // the lamp face's
  float rayLength = 0.5f;
  float raySpread = 0.5f;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  // Lights or darkens the neighbour a ray met, when its first child has a renderer.
  void ChangeColorOnHit(const hf::RaycastHit& hit);
  void ReturnToOriginalPosition();
  void OnMoveComplete() { ReturnToOriginalPosition(); }

  void start() override;
  void describe(hf::Fields& f) override;

 private:
  bool solvedAtBottom_ = false;
};
