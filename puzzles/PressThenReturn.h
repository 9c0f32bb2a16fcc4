#pragma once
// A press whose bottom does something: the piece goes out by `offset` along its own axes (scaled
// with it) and back, each leg over `duration` with `curve`, as pressAndReturn does, but atBottom
// runs when the press lands and before the return leg starts: a grid button checks there, a reset
// button throws the old grid away there, and a lamp button frees the room's turning there.
// `mover` is what moves (a button or its holder); both legs die with it.
#include <functional>

#include "core/math.h"
#include "motion/easing.h"
#include "motion/tween.h"

namespace hf {
class Transform;
}

namespace puzzle {

void pressThenReturn(hf::Transform& mover, hf::Vec3 offset, float duration, const hf::Easing& curve,
                     hf::Vec3& curPos, hf::Tween& moveTween, std::function<void()> atBottom,
                     std::function<void()> onReturned);

// The offset along a transform's own axes that takes it by `world` in world terms, for presses
// that the scene gives in world axes.
hf::Vec3 ownAxesOf(const hf::Transform& t, hf::Vec3 world);

}  // namespace puzzle
