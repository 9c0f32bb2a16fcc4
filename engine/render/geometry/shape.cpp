/*
 * Turns shape descriptions into meshes. A switch on the kind picks the builder and hands it just
 * the part of the Shape which that kind uses; the result is then placed by one matrix made of
 * position, rotation and scale. Both public build functions share these helpers, one placing a
 * single mesh, the other merging placed parts.
 */
#include "render/geometry/shape.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hf::geometry {

// parseShape() compares these strings with a template's kind, so changing one changes what
// templates may write.
std::string_view kindName(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::box:
      return "box";
    case ShapeKind::cylinder:
      return "cylinder";
    case ShapeKind::lathe:
      return "lathe";
    case ShapeKind::extrusion:
      return "extrusion";
    case ShapeKind::tube:
      return "tube";
    case ShapeKind::sphere:
      return "sphere";
    case ShapeKind::ellipsoid:
      return "ellipsoid";
    case ShapeKind::capsule:
      return "capsule";
    case ShapeKind::torus:
      return "torus";
    case ShapeKind::panel:
      return "panel";
  }
  return "?";
}

namespace {

MeshData buildLocal(const Shape& s) {
  switch (s.kind) {
    case ShapeKind::box:
      return roundedBox(s.box);
    case ShapeKind::cylinder:
      return cylinder(s.radius, s.height, s.bevel, s.segments, s.tolerance, s.maxEdge);
    case ShapeKind::lathe:
      return lathe(s.lathe);
    case ShapeKind::extrusion:
      return extrude(s.extrusion);
    case ShapeKind::tube:
      return tube(s.tube);
    case ShapeKind::sphere:
      return sphere(s.radius, s.segments, s.tolerance);
    case ShapeKind::ellipsoid:
      return ellipsoid(s.radii, s.segments, s.tolerance);
    case ShapeKind::capsule:
      return capsule(s.radius, s.height, s.segments, s.tolerance);
    case ShapeKind::torus:
      return torus(s.radius, s.thickness, s.segments, s.tolerance);
    case ShapeKind::panel:
      return panel(s.panel);
  }
  return {};
}

Mat4 placement(const Shape& s) {
  return compose(s.position, eulerToQuat(s.rotation), s.scale);
}

// Compares exactly with the defaults of Shape; a shape left at them keeps its vertices just as the
// builder made them.
bool moved(const Shape& s) {
  return s.position != Vec3(0) || s.rotation != Vec3(0) || s.scale != Vec3(1);
}

}  // namespace

MeshData build(const Shape& shape) {
  MeshData mesh = buildLocal(shape);
  if (moved(shape)) transform(mesh, placement(shape));
  return mesh;
}

// Parts are merged in the order given; an empty span returns an empty mesh.
MeshData build(std::span<const Shape> shapes) {
  MeshData out;
  for (const Shape& s : shapes) {
    MeshData part = buildLocal(s);
    if (moved(s))
      append(out, part, placement(s));
    else
      append(out, part);
  }
  return out;
}

}  // namespace hf::geometry
