#pragma once
// Flat outlines given depth: gears, stars, frames, arches, signs, clock hands.
#include "render/geometry/outline.h"
#include "render/geometry/tessellation.h"
#include "render/mesh_data.h"

namespace hf::geometry {

struct ExtrudeSpec {
  Outline outline;     // in the xy plane; oriented by the builder, holes allowed
  float depth = 0.1f;  // along z, centred: the front cap faces -z at z = -depth / 2
  // Radius of the rounded rim where the caps meet the sides; clamped to half the depth. The caps
  // shrink by it so the outline keeps its size. Features narrower than twice the bevel fold over.
  float bevel = 0.0f;
  int bevelSegments = 0;        // per quarter turn; 0 picks from radius and tolerance
  float creaseDegrees = 60.0f;  // outline corners that turn more than this get hard normals
  float tolerance = kDefaultTolerance;
  float maxEdge = 0.0f;  // the sides are cut along the depth to this (0: one band)
};

// Each cap's uvs run 0..1 across the outline's bounds, u to the right as seen from outside that
// cap; the sides run u along the outline in world units and v 0..1 from front to back.
MeshData extrude(const ExtrudeSpec& spec);

}  // namespace hf::geometry
