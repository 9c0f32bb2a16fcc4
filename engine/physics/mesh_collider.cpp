/*
 * Holds a mesh collider's points and builds its shape by scaling each point with the object's
 * scale and taking the hull.
 */
#include "physics/mesh_collider.h"

#include "core/log.h"

namespace hf {

HF_REGISTER_COMPONENT(MeshCollider);

void MeshCollider::setPoints(std::vector<Vec3> points) {
  points_ = std::move(points);
  // Without this, a collider whose object stands still would keep its old hull.
  shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
  convex_ = convex;
}

void MeshCollider::describe(Fields& f) {
  Collider::describe(f);
  f("convex", convex_);
  f("points", points_);
}

void MeshCollider::awake() {
  if (!convex_)
    log::warn("{}: only convex mesh colliders exist; the hull of its points is used",
              displayName());
}

Shape MeshCollider::worldShape(Vec3 scale) const {
  std::vector<Vec3> scaled;
  scaled.reserve(points_.size());
  for (Vec3 p : points_)
    scaled.push_back(p * scale);
  return Shape::convexHull(std::move(scaled));
}

}  // namespace hf
