/*
 * Passes a piece's shared press fields to pressThenReturn, first converting an offset given in
 * world axes to the mover's own.
 */
#include "puzzles/PressThenReturn.h"

#include "puzzles/PuzzleFrame.h"
#include "scene/fields.h"
#include "scene/transform.h"

namespace puzzle {

// Undoes rotation and scale but not position: for an unrotated mover scaled by 2, a world offset
// of 0.2 becomes 0.1.
hf::Vec3 ownAxesOf(const hf::Transform& t, hf::Vec3 world) {
  return hf::Vec3(t.worldToLocal() * hf::Vec4(world, 0));
}

void PressedPiece::Press(hf::Transform& mover, std::function<void()> atBottom,
                         std::function<void()> onReturned, bool worldAxes) {
  hf::Vec3 offset{moveX, moveY, moveZ};
  if (worldAxes) offset = ownAxesOf(mover, offset);
  pressThenReturn(mover, offset, duration, curve, curPos, moveTween, std::move(atBottom),
                  std::move(onReturned));
}

void PressedPiece::DescribePress(hf::Fields& f) {
  f("moveX", moveX);
  f("moveY", moveY);
  f("moveZ", moveZ);
  f("duration", duration);
  f("curve", curve);
}

}  // namespace puzzle
