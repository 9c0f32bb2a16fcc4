/*
 * Runs one physics raycast and reduces the result to the object hit, or null for a miss.
 */
#include "room/RoomRay.h"

#include "physics/physics.h"

namespace RoomRay {

// The header repeats the physics default by value; the build stops if the two differ.
static_assert(kRaycastLayers == hf::Physics::kDefaultRaycastLayers);

hf::Object* FirstHit(hf::Vec3 origin, hf::Vec3 direction, float length, std::uint32_t mask) {
  auto hit = hf::Physics::raycast(origin, direction, length, mask);
  return hit ? hit->object() : nullptr;
}

}  // namespace RoomRay
