#pragma once
// A tile of the cargo hold's pairs: a button whose parent is the tile's frame. A press moves the
// button in and back and lights the frame green for good or until its pair fails. The tile is
// judged at the bottom of its press, while the button is still on its way back, so several tiles
// can be pressed in quick succession: only its own lock and the judging lock refuse a press.
#include "core/math.h"
#include "core/ref.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"

namespace hf {
class MeshRenderer;
class Transform;
}  // namespace hf

class Puzzle_S23_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S23_Locker_Puzzle)

 public:
  hf::Ref<hf::Transform> target;        // the frame, taken at start
  hf::Ref<hf::MeshRenderer> material;   // the frame's renderer, whose own material glows
  hf::Color originalColor{0, 0, 0, 1};  // the frame's emission at start
  hf::Color targetColor{0, 0, 0, 1};    // lit
  float moveX = 0, moveY = 0, moveZ = 0;
  float duration = 0.2f;
  hf::EasingField curve;
  hf::Vec3 curPos{0};
  hf::Tween moveTween;
  bool isMoving = false;  // set at the press; cleared only when its pair fails
  bool isCircle = false, isSquare = false, isTriangle = false, isX_design = false;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  // The bottom of the press: the button heads back and the tile joins the tiles to judge.
  void ReturnToOriginalPosition();
  void OnMoveComplete() { ReturnToOriginalPosition(); }
  void ClearCheck();
  void ClearPattern();
  // A failed pair: every listed frame fades back; the first fade to end frees them all.
  void ReChecking();

  // Whether the two tiles carry the same shape.
  bool SameShape(const Puzzle_S23_Locker_Puzzle& other) const;

  void start() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Tween glow_;  // the frame's light, stopped when it fades back
};
