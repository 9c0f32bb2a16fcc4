/*
 * Answers game-code queries by finding the current runtime's physics system, syncing colliders
 * with their objects, asking the world and turning its handles back into components. Both ray
 * functions go through cast and differ in whether they ask for the nearest hit or for all. Nothing
 * is kept here between calls: with no runtime, queries come back empty and changes to settings are
 * dropped.
 */
#include "physics/physics.h"

#include "physics/physics_system.h"
#include "scene/object.h"
#include "scene/runtime.h"

namespace hf {
namespace {

std::shared_ptr<PhysicsSystem> current() {
  Runtime* runtime = Runtime::current();
  return runtime ? PhysicsSystem::of(*runtime) : nullptr;
}

std::vector<RaycastHit> cast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                             bool all) {
  auto system = current();
  if (!system) return {};
  system->syncTransforms();
  std::vector<hf::RayHit> found;
  if (all) {
    found = system->world().raycastAll(origin, direction, maxDistance, mask);
  } else if (auto hit = system->world().raycast(origin, direction, maxDistance, mask)) {
    found.push_back(*hit);
  }
  std::vector<RaycastHit> hits;
  for (const hf::RayHit& h : found) {
    // The hit holds a Ref, so object() gives a caller who keeps it past the collider's destruction
    // null rather than a stale pointer.
    hits.push_back({Ref<Collider>(system->collider(h.collider)), h.point, h.normal, h.distance});
  }
  return hits;
}

}  // namespace

Object* RaycastHit::object() const {
  Collider* c = collider.get();
  return c ? &c->object() : nullptr;
}

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask layerMask) {
  std::vector<RaycastHit> hits = cast(origin, direction, maxDistance, layerMask, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            LayerMask layerMask) {
  return cast(origin, direction, maxDistance, layerMask, true);
}

std::vector<Collider*> Physics::overlapSphere(Vec3 centre, float radius, LayerMask layerMask) {
  auto system = current();
  if (!system) return {};
  system->syncTransforms();
  std::vector<Collider*> out;
  for (ColliderId id :
       system->world().overlap(Shape::sphere(radius), {centre, Quat(1, 0, 0, 0)}, layerMask)) {
    if (Collider* c = system->collider(id)) out.push_back(c);
  }
  return out;
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  // The flag is inverted because the world stores which layers do interact. Rays and overlapSphere
  // filter by their mask alone and ignore this table.
  if (auto system = current()) system->world().setLayersInteract(a, b, !ignore);
}

Vec3 Physics::gravity() {
  auto system = current();
  // The fallback equals the gravity a new world starts with.
  return system ? system->world().gravity() : Vec3(0, -9.81f, 0);
}

void Physics::setGravity(Vec3 gravity) {
  if (auto system = current()) system->world().setGravity(gravity);
}

}  // namespace hf
