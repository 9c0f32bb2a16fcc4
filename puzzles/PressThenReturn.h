#pragma once
// The scene's fields of a press that acts at its bottom (puzzle::pressThenReturn): a grid button
// checks there, a reset button throws the old grid away there, and a lamp button frees the room's
// turning there. The mover is what moves (a button or its holder).
#include <functional>

#include "core/math.h"
#include "motion/easing.h"
#include "motion/easing_field.h"
#include "motion/tween.h"

namespace hf {
class Fields;
class Transform;
}  // namespace hf

namespace puzzle {

// The offset along a transform's own axes that takes it by `world` in world terms, for presses
// that the scene gives in world axes.
hf::Vec3 ownAxesOf(const hf::Transform& t, hf::Vec3 world);

// The scene's fields of a piece that presses by an offset and comes back, for the pieces that
// share them; Press runs the motion with them.
class PressedPiece {
 public:
  float moveX = 0, moveY = 0, moveZ = 0;
  float duration = 0.1f;
  hf::EasingField curve;
  hf::Vec3 curPos{0};
  hf::Tween moveTween;

 protected:
  // By (moveX, moveY, moveZ) along the mover's own axes, or along the world's.
  void Press(hf::Transform& mover, std::function<void()> atBottom, std::function<void()> onReturned,
             bool worldAxes = false);
  // moveX, moveY, moveZ, duration, curve.
  void DescribePress(hf::Fields& f);
};

}  // namespace puzzle
