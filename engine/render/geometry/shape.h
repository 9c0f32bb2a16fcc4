#pragma once
// A mesh described in data: a kind and its parameters, as a room's template gives them, e.g.
//   { kind = "box", size = {8.7, 13.7, 2.6}, bevel = 0.07 }
//   { kind = "extrusion", outline = { kind = "gear", teeth = 12, radius = 1 }, depth = 0.2 }
// Every kind also takes position, rotation (Euler degrees, as everywhere in the engine) and scale,
// applied to the built mesh in the order scale, rotation, position, and tolerance (chord error).
#include "render/geometry/box.h"
#include "render/geometry/extrude.h"
#include "render/geometry/lathe.h"
#include "render/geometry/panel.h"
#include "render/geometry/tube.h"
#include "render/mesh_data.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string_view>

namespace hf::geometry {

enum class ShapeKind {
  box,
  cylinder,
  lathe,
  extrusion,
  tube,
  sphere,
  ellipsoid,
  capsule,
  torus,
  panel
};

struct Shape {
  ShapeKind kind = ShapeKind::box;
  Vec3 position{0.0f};
  Vec3 rotation{0.0f};  // degrees
  Vec3 scale{1.0f};
  // Each kind reads its own part: box, lathe, extrusion, tube and panel their specs; cylinder,
  // sphere, capsule and torus the plain numbers (torus: radius to the tube's middle, thickness the
  // tube's radius); ellipsoid its radii.
  BoxSpec box;
  LatheSpec lathe;
  ExtrudeSpec extrusion;
  TubeSpec tube;
  PanelSpec panel;
  float radius = 0.5f;
  float height = 1.0f;
  float bevel = 0.0f;
  float thickness = 0.1f;
  Vec3 radii{0.5f};
  int segments = 0;      // 0: from the tolerance
  float maxEdge = 0.0f;  // cylinder: cuts its caps and sides for the bake
  float tolerance = kDefaultTolerance;
};

std::string_view kindName(ShapeKind kind);

MeshData build(const Shape& shape);
// Several shapes merged into one mesh: a prop made of parts.
MeshData build(std::span<const Shape> shapes);

// Reads a shape from its template value. A missing kind, an unknown kind or parameter, a value of
// the wrong type or out of range raises hf::ScriptError naming the kind and the parameter.
Shape parseShape(const nlohmann::ordered_json& value);

}  // namespace hf::geometry
