/*
 * Casts one short ray per direction and reports what each meets.
 */
#include "puzzles/NeighbourRays.h"

#include "physics/physics.h"

namespace puzzle {

void castNeighbourRays(hf::Vec3 origin, const std::array<hf::Vec3, 4>& directions, float spread,
                       float length, const std::function<void(const hf::RaycastHit&)>& onHit) {
  for (hf::Vec3 d : directions) {
    // For unit directions, spread 0.5 and length 1 cover 0.5 to 1.5 from the origin.
    if (auto hit = hf::Physics::raycast(origin + d * spread, d, length)) onHit(*hit);
  }
}

}  // namespace puzzle
