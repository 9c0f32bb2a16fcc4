#pragma once
// Conversions between the engine's maths types and Bullet's. Private to the physics module.
#include <LinearMath/btTransform.h>

#include "physics/physics_types.h"

namespace hf::bullet {

inline btVector3 toBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion toBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline btTransform toBt(const Pose& p) {
  return btTransform(toBt(p.rotation), toBt(p.position));
}

inline Vec3 toVec(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quat toQuat(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}
inline Pose toPose(const btTransform& t) {
  return {toVec(t.getOrigin()), glm::normalize(toQuat(t.getRotation()))};
}

}  // namespace hf::bullet
