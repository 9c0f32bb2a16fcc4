#pragma once
// How a lights-out button finds its neighbours: nothing lists them; four short rays along the
// world's axes meet whatever stands next to it, so a grid's shape is only where its buttons are.
#include <array>
#include <functional>

#include "core/math.h"

namespace hf {
struct RaycastHit;
}

namespace puzzle {

// Each ray starts `spread` out from `origin` along its direction and reaches `length` further;
// `onHit` gets the nearest hit of each, in the order of the directions.
void castNeighbourRays(hf::Vec3 origin, const std::array<hf::Vec3, 4>& directions, float spread,
                       float length, const std::function<void(const hf::RaycastHit&)>& onHit);

// The end of a key's press, once it is back: a grid found solved at the bottom of the press
// plays its success, and keeps its lock; any other takes presses again.
template <class Manager>
void endGridPress(bool solvedAtBottom) {
  Manager& grid = *Manager::instance;
  if (solvedAtBottom) {
    grid.StartBlinkEffect();
  } else {
    grid.isMoving = false;
  }
}

}  // namespace puzzle
