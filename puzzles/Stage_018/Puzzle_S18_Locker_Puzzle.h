#pragma once
// A button of the blue grid. It sits on the first child of a holder, which is what moves; it
// carries the collider and the colour. A press turns it and the buttons that rays along the
// world's up, down, right and left meet between half a unit and a unit from its holder's centre:
// red to blue, blue to red. It takes presses only once the reset button has power.
//
// Its state shows in a shape too, for players who cannot tell the colours apart: a child "On"
// is shown while it is blue and a child "Off" while it is red, where it has them.
#include "core/math.h"
#include "puzzles/PressThenReturn.h"
#include "room/Touch_Event.h"

class MeshColor;
namespace hf {
class Transform;
struct RaycastHit;
}  // namespace hf

class Puzzle_S18_Locker_Puzzle : public Touch_Event, public puzzle::PressedPiece {
  HF_COMPONENT(Puzzle_S18_Locker_Puzzle)

 public:
  static constexpr float kRaySpread = 0.5f;
  static constexpr float kRayLength = 0.5f;

  hf::Ref<hf::Transform> target;  // the holder, taken at start
  bool isBlue = false;
  hf::Color redColor{1, 0, 0, 1};
  hf::Color blueColor{0, 0, 1, 1};
  hf::Ref<MeshColor> material;  // its own colour, when it has one

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  // Turns the neighbour a ray met, when it is a button with a colour.
  void ChangeColorOnHit(const hf::RaycastHit& hit);
  void ReturnToOriginalPosition();
  void OnMoveComplete() { ReturnToOriginalPosition(); }

  void start() override;
  void describe(hf::Fields& f) override;

 private:
  void Flip(Puzzle_S18_Locker_Puzzle& button);
  // Shows the mark of its state and hides the other.
  void ShowMarks();
  bool solvedAtBottom_ = false;
};
