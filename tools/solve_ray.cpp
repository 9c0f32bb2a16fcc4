/*
 * Answers ray and collider queries in plain vectors and small structs, so callers need no physics
 * types. The collider queries look up one collider on the object, work in the object's local space
 * and send the result through its transform into world space. They keep no state, so an answer
 * holds only until the object moves.
 */
#include "tools/solve_ray.h"

#include <algorithm>

#include "physics/box_collider.h"
#include "physics/capsule_collider.h"
#include "physics/collider.h"
#include "physics/mesh_collider.h"
#include "physics/physics.h"
#include "physics/sphere_collider.h"
#include "scene/object.h"
#include "scene/transform.h"

namespace solve_ray {

Hit first(hf::Vec3 origin, hf::Vec3 direction, float length, std::uint32_t mask) {
  auto hit = hf::Physics::raycast(origin, direction, length, mask);
  if (!hit || !hit->object()) return {};
  return {hit->object(), hit->point, hit->distance};
}

std::optional<hf::Vec3> colliderCentre(const hf::Object& object) {
  auto* collider = object.getComponent<hf::Collider>();
  if (!collider) return std::nullopt;
  return object.transform().transformPoint(collider->center());
}

std::optional<std::array<hf::Vec3, 8>> colliderCorners(const hf::Object& object) {
  auto* collider = object.getComponent<hf::Collider>();
  if (!collider) return std::nullopt;
  hf::Vec3 lo = collider->center(), hi = lo;
  if (auto* box = dynamic_cast<hf::BoxCollider*>(collider)) {
    lo -= glm::abs(box->size()) * 0.5f;
    hi += glm::abs(box->size()) * 0.5f;
  } else if (auto* sphere = dynamic_cast<hf::SphereCollider*>(collider)) {
    lo -= hf::Vec3(sphere->radius());
    hi += hf::Vec3(sphere->radius());
  } else if (auto* capsule = dynamic_cast<hf::CapsuleCollider*>(collider)) {
    hf::Vec3 half(capsule->radius());
    int axis = std::clamp(capsule->direction(), 0, 2);
    // The height includes the round ends, so half of it is never taken below the radius: radius 1
    // with height 1 gives 1, not 0.5.
    half[axis] = std::max(capsule->height() * 0.5f, capsule->radius());
    lo -= half;
    hi += half;
  } else if (auto* mesh = dynamic_cast<hf::MeshCollider*>(collider);
             mesh && !mesh->points().empty()) {
    // The points replace the centre instead of widening it. A mesh without points keeps lo equal
    // to hi, and its eight corners coincide.
    lo = hi = mesh->points().front();
    for (const auto& p : mesh->points()) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  std::array<hf::Vec3, 8> corners;
  for (int k = 0; k < 8; ++k) {
    // Bits 0, 1 and 2 of k pick the high x, y and z: k = 5 gives (hi.x, lo.y, hi.z).
    hf::Vec3 local{k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
    corners[k] = object.transform().transformPoint(local);
  }
  return corners;
}

bool colliderOn(const hf::Object& object) {
  auto* collider = object.getComponent<hf::Collider>();
  return collider && collider->isActiveAndEnabled();
}

}  // namespace solve_ray
