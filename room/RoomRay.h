#pragma once
// The object that a ray from a camera meets first. Kept apart from the camera code: the physics
// and render headers cannot meet in one file (both name the layer count).
#include <cstdint>

#include "core/math.h"

namespace hf {
class Object;
}

namespace RoomRay {

// Every layer that rays see by default (all but the one that ignores them).
inline constexpr std::uint32_t kRaycastLayers = ~(1u << 2);

// The nearest object hit within length on the layers of mask; nullptr when none.
hf::Object* FirstHit(hf::Vec3 origin, hf::Vec3 direction, float length, std::uint32_t mask);

}  // namespace RoomRay
