#pragma once
// Lights of a RenderWorld. Colours are linear; intensity multiplies the colour.
#include <cstdint>

#include "core/math.h"

namespace hf {

enum class ShadowMode { none, hard, soft };  // soft: 4 filtered taps of the shadow map

struct DirectionalLight {
  Vec3 towardLight{-0.30f, 0.78f, 0.55f};  // from a lit surface toward the light; normalised here
  Color color{1, 0.86f, 0.68f, 1};
  float intensity = 0.62f;
  // Only the main light (the brightest enabled directional light) casts shadows, into one
  // 1024 x 1024 map fitted around the shadow casters it sees.
  ShadowMode shadows = ShadowMode::soft;
  float shadowStrength = 1;       // 0..1: how much of the light a shadow takes away
  std::uint32_t layerMask = ~0u;  // the layers it lights
  bool enabled = true;
  bool operator==(const DirectionalLight&) const = default;
};

// Light falls off as 1 / (d^2 + 4) with the distance d, and ends smoothly at range. The few
// brightest enabled point lights (at most 8) light a frame.
struct PointLight {
  Vec3 position{0};
  Color color{1, 0.43f, 0.15f, 1};
  float intensity = 50;
  float range = 20;
  std::uint32_t layerMask = ~0u;
  bool enabled = true;
  bool operator==(const PointLight&) const = default;
};

// Hemisphere ambient light, from the sky above to the ground below, scaled per vertex by the
// mesh's baked bounce light.
struct Ambient {
  Color sky{0.25f, 0.32f, 0.48f, 1};
  Color ground{0.20f, 0.15f, 0.14f, 1};
  bool operator==(const Ambient&) const = default;
};

}  // namespace hf
