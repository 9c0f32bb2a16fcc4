#include "puzzles/PressThenReturn.h"

#include "motion/object_tweens.h"
#include "scene/fields.h"
#include "scene/transform.h"

namespace puzzle {

void pressThenReturn(hf::Transform& mover, hf::Vec3 offset, float duration, const hf::Easing& curve,
                     hf::Vec3& curPos, hf::Tween& moveTween, std::function<void()> atBottom,
                     std::function<void()> onReturned) {
  curPos = mover.position();
  hf::Vec3 world = hf::Vec3(mover.localToWorld() * hf::Vec4(offset, 0));
  hf::Transform* t = &mover;
  moveTween = hf::tween::move(mover, curPos + world, duration)
                  .ease(curve)
                  .onComplete([t, duration, curve, &curPos, &moveTween, atBottom, onReturned] {
                    if (atBottom) atBottom();
                    moveTween =
                        hf::tween::move(*t, curPos, duration).ease(curve).onComplete([onReturned] {
                          if (onReturned) onReturned();
                        });
                  });
}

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
