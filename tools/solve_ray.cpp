#include "tools/solve_ray.h"

#include <algorithm>
#include <functional>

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

std::optional<hf::Vec3> colliderExtents(const hf::Object& object) {
  auto* collider = object.getComponent<hf::Collider>();
  if (!collider) return std::nullopt;
  hf::Vec3 scale = glm::abs(object.transform().lossyScale());
  hf::Vec3 e{0};
  if (auto* box = dynamic_cast<hf::BoxCollider*>(collider)) {
    e = glm::abs(box->size()) * scale;
  } else if (auto* sphere = dynamic_cast<hf::SphereCollider*>(collider)) {
    e = hf::Vec3(2 * sphere->radius() * std::max({scale.x, scale.y, scale.z}));
  } else if (auto* capsule = dynamic_cast<hf::CapsuleCollider*>(collider)) {
    float across = 2 * capsule->radius() * std::max(scale.x, scale.z);
    e = {across, std::max(capsule->height() * scale.y, across), across};
  } else if (auto* mesh = dynamic_cast<hf::MeshCollider*>(collider);
             mesh && !mesh->points().empty()) {
    hf::Vec3 lo = mesh->points().front(), hi = lo;
    for (const auto& p : mesh->points()) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    e = (hi - lo) * scale;
  }
  float v[3] = {e.x, e.y, e.z};
  std::sort(v, v + 3, std::greater<float>());
  return hf::Vec3(v[0], v[1], v[2]);
}

bool colliderOn(const hf::Object& object) {
  auto* collider = object.getComponent<hf::Collider>();
  return collider && collider->isActiveAndEnabled();
}

}  // namespace solve_ray
