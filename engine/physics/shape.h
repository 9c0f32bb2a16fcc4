#pragma once
// The form of a collider, in its own frame (centred on the collider's pose), in world units.
// Scale is already applied: the scene turns an object's scale into these sizes.
#include <vector>

#include "core/math.h"

namespace hf {

struct ShapePart;

struct Shape {
  enum class Kind { box, sphere, capsule, convexHull, compound };
  Kind kind = Kind::box;
  Vec3 halfExtents{0.5f};        // box
  float radius = 0.5f;           // sphere, capsule
  float height = 2;              // capsule: end to end, caps included; never less than 2 * radius
  int axis = 1;                  // capsule: 0 x, 1 y, 2 z
  std::vector<Vec3> points;      // convex hull: any cloud of points; the hull is taken around it
  std::vector<ShapePart> parts;  // compound: each part placed in this shape's frame

  static Shape box(Vec3 halfExtents);
  static Shape sphere(float radius);
  static Shape capsule(float radius, float height, int axis = 1);
  static Shape convexHull(std::vector<Vec3> points);
  static Shape compound(std::vector<ShapePart> parts);

  bool operator==(const Shape&) const;
};

struct ShapePart {
  Shape shape;
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool operator==(const ShapePart&) const = default;
};

inline Shape Shape::box(Vec3 halfExtents) {
  Shape s;
  s.kind = Kind::box;
  s.halfExtents = halfExtents;
  return s;
}
inline Shape Shape::sphere(float radius) {
  Shape s;
  s.kind = Kind::sphere;
  s.radius = radius;
  return s;
}
inline Shape Shape::capsule(float radius, float height, int axis) {
  Shape s;
  s.kind = Kind::capsule;
  s.radius = radius;
  s.height = height;
  s.axis = axis;
  return s;
}
inline Shape Shape::convexHull(std::vector<Vec3> points) {
  Shape s;
  s.kind = Kind::convexHull;
  s.points = std::move(points);
  return s;
}
inline Shape Shape::compound(std::vector<ShapePart> parts) {
  Shape s;
  s.kind = Kind::compound;
  s.parts = std::move(parts);
  return s;
}
inline bool Shape::operator==(const Shape& o) const {
  return kind == o.kind && halfExtents == o.halfExtents && radius == o.radius &&
         height == o.height && axis == o.axis && points == o.points && parts == o.parts;
}

}  // namespace hf
