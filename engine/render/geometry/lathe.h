#pragma once
// Shapes turned about the y axis: vases, lamp bases, legs, knobs, cups; and the round solids built
// the same way (cylinders, spheres, capsules, tori).
#include "render/geometry/tessellation.h"
#include "render/mesh_data.h"

#include <vector>

namespace hf::geometry {

struct LatheSpec {
  // (radius >= 0, height) pairs, walked with the solid on the left: for a closed solid, from the
  // axis at the bottom outward, up, and back in to the axis at the top. Ends on the axis close it.
  std::vector<Vec2> profile;
  bool loop = false;  // the profile is a closed loop (a ring, a torus) rather than a line
  int segments = 0;   // around the axis; 0 picks from the widest radius and tolerance (at least 8)
  float creaseDegrees = 60.0f;  // profile corners that turn more than this get hard normals
  float tolerance = kDefaultTolerance;
  float maxEdge = 0.0f;  // profile segments longer than this are cut (0: left whole)
};

// u runs once around (from +x toward +z), v along the profile by length, 0..1.
MeshData lathe(const LatheSpec& spec);

// A profile's corners rounded with `bevel`, ready for a lathe: e.g. the four corners of a
// cylinder's half section. The ends are kept.
std::vector<Vec2> bevelProfile(const std::vector<Vec2>& profile, float bevel,
                               float tolerance = kDefaultTolerance);

// Solids centred on the origin with their axis along y.
// A large flat cylinder (a rug, a table top) wants `maxEdge` for its bake, as a box does.
MeshData cylinder(float radius, float height, float bevel, int segments = 0,
                  float tolerance = kDefaultTolerance, float maxEdge = 0);
MeshData sphere(float radius, int segments = 0, float tolerance = kDefaultTolerance);
MeshData ellipsoid(Vec3 radii, int segments = 0, float tolerance = kDefaultTolerance);
// `height` is the whole length, caps included; at least 2 * radius.
MeshData capsule(float radius, float height, int segments = 0, float tolerance = kDefaultTolerance);
// A ring in the xz plane: `radius` to the middle of the tube, `thickness` the tube's radius.
MeshData torus(float radius, float thickness, int segments = 0,
               float tolerance = kDefaultTolerance);

}  // namespace hf::geometry
