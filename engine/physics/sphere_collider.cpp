/*
 * Builds the sphere's world shape from its radius and scale, and announces radius changes.
 */
#include "physics/sphere_collider.h"

#include <algorithm>

namespace hf {

HF_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void SphereCollider::describe(Fields& f) {
  Collider::describe(f);
  f("radius", radius_);
}

Shape SphereCollider::worldShape(Vec3 scale) const {
  // A radius of -0.5 at scale (1, 3, 2) gives 1.5.
  return Shape::sphere(std::abs(radius_) * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace hf
