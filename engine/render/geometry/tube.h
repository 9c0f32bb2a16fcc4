#pragma once
// Round tubes along a path: pipes, rods, rails, handles, wire, the pendulum's arm, curtain rods.
#include "render/geometry/tessellation.h"
#include "render/mesh_data.h"

#include <span>
#include <vector>

namespace hf::geometry {

enum class TubeEnd { round, flat };

struct TubeSpec {
  std::vector<Vec3>
      path;  // at least two points; corners are mitred (smooth the path to round them)
  float radius = 0.05f;
  bool loop = false;              // the last point joins the first
  TubeEnd ends = TubeEnd::round;  // for an open tube: half spheres, or flat discs
  int sides = 0;                  // around the tube; 0 picks from radius and tolerance (at least 6)
  float tolerance = kDefaultTolerance;
};

// u runs once around, v along the path in units of the circumference, so a texture keeps its
// aspect.
MeshData tube(const TubeSpec& spec);

// A smooth curve through `points` (centripetal Catmull-Rom), cut so that no chord strays more than
// about `tolerance`. A loop's curve closes on itself.
std::vector<Vec3> smoothPath(std::span<const Vec3> points, bool loop,
                             float tolerance = kDefaultTolerance);

}  // namespace hf::geometry
