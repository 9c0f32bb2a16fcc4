#pragma once
// Queries on the physics of the running game (Runtime::current()), for game code. Each query
// first brings colliders up to date, so it sees objects moved earlier in the same frame. Rays hit
// triggers, and skip a collider that holds their origin. With no runtime running, nothing is hit.
#include <optional>
#include <vector>

#include "physics/collider.h"
#include "physics/physics_types.h"

namespace hf {

class Object;

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};   // unit length, facing the ray
  float distance = 0;  // from the origin, in world units
  // The hit collider's object; nullptr once it is destroyed.
  Object* object() const;
};

class Physics {
 public:
  // Objects on this layer are passed over by rays unless a mask names it.
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

  // The nearest hit within maxDistance on the layers of the mask. The direction need not be unit
  // length.
  static std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                           float maxDistance = kUnbounded,
                                           LayerMask layerMask = kDefaultRaycastLayers);
  // Every collider met, nearest first.
  static std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction,
                                            float maxDistance = kUnbounded,
                                            LayerMask layerMask = kDefaultRaycastLayers);
  // Colliders that overlap the sphere, triggers included; valid until the end of the frame.
  static std::vector<Collider*> overlapSphere(Vec3 centre, float radius,
                                              LayerMask layerMask = kAllLayers);

  // Stops (or restarts) collisions and trigger calls between two layers.
  static void ignoreLayerCollision(int a, int b, bool ignore = true);
  static Vec3 gravity();
  static void setGravity(Vec3 gravity);
};

}  // namespace hf
