/*
 * Multiplies the collider's local centre by the object's matrix, with w at 1 so that its
 * translation applies.
 */
#include "collider_middle.h"

#include "physics/collider.h"
#include "scene/object.h"
#include "scene/transform.h"

namespace hf::test {

Vec3 colliderMiddle(Object& object) {
  auto* collider = object.getComponent<Collider>();
  Vec3 c = collider ? collider->center() : Vec3(0);
  return Vec3(object.transform().localToWorld() * Vec4(c, 1));
}

}  // namespace hf::test
