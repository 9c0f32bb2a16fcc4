#pragma once
// Boxes with rounded edges and corners: books, boards, drawers, keys, cushions.
#include "render/geometry/tessellation.h"
#include "render/mesh_data.h"

namespace hf::geometry {

// One bit per face, for BoxSpec::sharpFaces.
enum BoxFace : unsigned {
  kLeftFace = 1u << 0,    // -x
  kRightFace = 1u << 1,   // +x
  kBottomFace = 1u << 2,  // -y
  kTopFace = 1u << 3,     // +y
  kFrontFace = 1u << 4,   // -z, toward a camera that looks along +z
  kBackFace = 1u << 5,    // +z
};

struct BoxSpec {
  Vec3 size{1.0f};  // full extents; the box is centred on the origin and fills them exactly
  // Radius of the rounded edges and corners; 0 for a plain box. Clamped so that it fits.
  float bevel = 0.0f;
  // Faces whose edges stay square: an edge is rounded only where both of its faces are. A foot on
  // the floor or a back against a wall need no curve, and save the triangles.
  unsigned sharpFaces = 0;
  int bevelSegments =
      0;  // per quarter turn of an edge, made even; 0 picks from radius and tolerance
  float tolerance = kDefaultTolerance;
  // Flat parts are cut into cells no longer than this (0: one cell each), so that a baked wall or
  // floor has vertices to carry its occlusion; 0.55 for rooms.
  float maxEdge = 0.0f;
  // uv in world units along each face (wallpaper, planks) instead of 0..1 across it (labels).
  bool worldUvs = false;
};

// Each face has u to the right and v up as seen from outside it, with the top's v toward +z.
MeshData roundedBox(const BoxSpec& spec);

}  // namespace hf::geometry
