#pragma once
// Tweens of objects: moves, turns, scales, colours and fades. Each is tied to its target (it dies
// silently with it) and takes its start value at its first update.
//
//   tween::move(button, curPos + offset, duration).ease(curve).onComplete([this] { back(); });
//   tween::turn(dial, {0, 0, 45}, 0.3f);                       // about its own z, from where it is
//   tween::rotate(root, {0, 180, 0}, 0.5f).ease(Ease::OutCirc); // the short way
//   tween::fade(led, 0, 0.5f).loops(3, LoopType::yoyo);
#include <string_view>

#include "core/math.h"
#include "motion/tween.h"
#include "motion/tweenable.h"

namespace hf {

class Object;
class Transform;

enum class Space {
  world,  // world coordinates, re-applied through the parent at every update
  local,  // the parent's coordinates
};

enum class RotateMode {
  shortest,  // the short way to the target rotation
  euler,     // from the Euler angles read back to the given ones, number by number: (0, 0, 0) to
             // (0, 360, 0) is one full turn
  add,       // the given angles are added to the angles read back, by any amount
  addLocal,  // a turn by the given angles about the object's own axes, from where it is
};

namespace tween {

// To a position. A world move lands on its world target even if the parent moves meanwhile.
Tween move(Transform& t, Vec3 target, float seconds, Space space = Space::world);
// By an offset. In Space::local the offset is along the object's own axes and scaled by its
// world scale (a press along the button's own z); the move itself is in world space.
Tween moveBy(Transform& t, Vec3 offset, float seconds, Space space = Space::world);
// One coordinate (axis 0, 1 or 2); the other two are left as they are at every update.
Tween moveAxis(Transform& t, int axis, float value, float seconds, Space space = Space::world);
inline Tween moveX(Transform& t, float x, float s, Space sp = Space::world) {
  return moveAxis(t, 0, x, s, sp);
}
inline Tween moveY(Transform& t, float y, float s, Space sp = Space::world) {
  return moveAxis(t, 1, y, s, sp);
}
inline Tween moveZ(Transform& t, float z, float s, Space sp = Space::world) {
  return moveAxis(t, 2, z, s, sp);
}

// To Euler angles in degrees (or by them, in the add modes).
Tween rotate(Transform& t, Vec3 degrees, float seconds, RotateMode mode = RotateMode::shortest,
             Space space = Space::local);
// To a rotation, the short way.
Tween rotate(Transform& t, Quat target, float seconds, Space space = Space::local);
// By Euler angles about the object's own axes, from where it is: ends at start × the turn.
inline Tween turn(Transform& t, Vec3 degrees, float seconds) {
  return rotate(t, degrees, seconds, RotateMode::addLocal);
}

// Local scale.
Tween scale(Transform& t, Vec3 target, float seconds);
inline Tween scale(Transform& t, float uniform, float seconds) {
  return scale(t, Vec3(uniform), seconds);
}

// A colour channel of a component (channel::color unless named). The component must be a
// Tracked one (every Component is).
Tween color(Tweenable& target, Color to, float seconds,
            std::string_view channelName = channel::color);
// The opacity only: the alpha channel when the component has one, else the alpha of its colour.
// The colour's other components are left as they are at every update.
Tween fade(Tweenable& target, float alpha, float seconds);
// A number channel (channel::fill, ...).
Tween property(Tweenable& target, std::string_view channelName, float to, float seconds);

// The same on an object: its transform, or its first component with the channel. Raises
// ScriptError when no component has it.
Tween move(Object& o, Vec3 target, float seconds, Space space = Space::world);
Tween moveBy(Object& o, Vec3 offset, float seconds, Space space = Space::world);
Tween rotate(Object& o, Vec3 degrees, float seconds, RotateMode mode = RotateMode::shortest,
             Space space = Space::local);
Tween turn(Object& o, Vec3 degrees, float seconds);
Tween scale(Object& o, Vec3 target, float seconds);
inline Tween scale(Object& o, float uniform, float seconds) {
  return scale(o, Vec3(uniform), seconds);
}
Tween color(Object& o, Color to, float seconds, std::string_view channelName = channel::color);
Tween fade(Object& o, float alpha, float seconds);

// Kills the tweens tied to the object's transform or components (in the current tweener); with
// complete, each lands and completes first. Returns how many.
int kill(Object& o, bool complete = false);

// The first component of the object with that colour or number channel; nullptr when none.
Tweenable* findColorChannel(const Object& o, std::string_view channelName);
Tweenable* findFloatChannel(const Object& o, std::string_view channelName);

}  // namespace tween
}  // namespace hf
