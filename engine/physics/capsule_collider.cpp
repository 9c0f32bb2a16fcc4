/*
 * Keeps radius, height and axis as given and turns them into a capsule only when a shape is asked
 * for, where a direction out of range is clamped.
 */
#include "physics/capsule_collider.h"

#include <algorithm>

namespace hf {

HF_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  direction_ = axis;
  shapeChanged();
}

void CapsuleCollider::describe(Fields& f) {
  Collider::describe(f);
  f("radius", radius_);
  f("height", height_);
  f("direction", direction_);
}

Shape CapsuleCollider::worldShape(Vec3 scale) const {
  int axis = std::clamp(direction_, 0, 2);
  // With direction 1, radius 0.5, height 2 and scale (2, 3, 1), the radius becomes 1 and the
  // height 6.
  float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  float r = std::abs(radius_) * across;
  return Shape::capsule(r, std::max(std::abs(height_) * scale[axis], 2 * r), axis);
}

}  // namespace hf
