#include "physics/box_compound_collider.h"

namespace hf {

HF_REGISTER_COMPONENT(BoxCompoundCollider);

void BoxPart::describe(Fields& f) {
  f("size", size);
  f("center", center);
  f("rotation", rotation);
}

void BoxCompoundCollider::setBoxes(std::vector<BoxPart> boxes) {
  boxes_ = std::move(boxes);
  shapeChanged();
}

void BoxCompoundCollider::describe(Fields& f) {
  Collider::describe(f);
  f("boxes", boxes_);
}

// A turned box under an uneven scale is no longer a box; each keeps its turn and takes the scale
// along the object's axes at its centre, which is exact for the even scales walls are built with.
Shape BoxCompoundCollider::worldShape(Vec3 scale) const {
  std::vector<ShapePart> parts;
  parts.reserve(boxes_.size());
  for (const BoxPart& b : boxes_) {
    parts.push_back(
        {Shape::box(glm::abs(b.size * scale) / 2.0f), b.center * scale, eulerToQuat(b.rotation)});
  }
  return Shape::compound(std::move(parts));
}

}  // namespace hf
