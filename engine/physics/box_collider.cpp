/*
 * Keeps a full size and hands over half extents, made positive so mirrored scales work: size 2 at
 * scale -3 gives 3.
 */
#include "physics/box_collider.h"

namespace hf {

HF_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::setSize(Vec3 size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider::describe(Fields& f) {
  Collider::describe(f);
  f("size", size_);
}

Shape BoxCollider::worldShape(Vec3 scale) const {
  return Shape::box(glm::abs(size_ * scale) / 2.0f);
}

}  // namespace hf
