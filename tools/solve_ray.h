#pragma once
// The physics half of aiming a finger: what a ray meets first, and where an object's collider
// is. Kept apart from the camera code, since the physics and render headers cannot meet in one
// file.
#include <array>
#include <cstdint>
#include <optional>

#include "core/math.h"

namespace hf {
class Object;
}

namespace solve_ray {

struct Hit {
  hf::Object* object = nullptr;
  hf::Vec3 point{0};  // world units
  float distance = 0;
};

// The nearest collider met within length on the layers of mask; an empty hit when none.
Hit first(hf::Vec3 origin, hf::Vec3 direction, float length, std::uint32_t mask);

// The world centre of the object's first collider; empty when it has none.
std::optional<hf::Vec3> colliderCentre(const hf::Object& object);
// The eight world corners of the box around the object's first collider, in its own axes;
// empty when it has none. What a finger can reach is this box as the camera sees it.
std::optional<std::array<hf::Vec3, 8>> colliderCorners(const hf::Object& object);
// Whether the object's first collider takes rays: enabled, and its object shown.
bool colliderOn(const hf::Object& object);

}  // namespace solve_ray
