/*
 * Builds Bullet collision shapes from a Shape and answers ray and containment queries on the same
 * geometry. The constructor makes the Bullet object, plus face planes for a hull or one nested
 * BulletShape per part of a compound. cast() and holds() do not ask Bullet: they work from the
 * kept description, the planes and the parts, so they repeat the kMinSize clamps that the
 * constructor applies.
 */
#include "physics/bullet_shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "physics/bullet_convert.h"

namespace hf::bullet {
namespace {

// Bullet misbehaves on empty sizes; a flat box is kept a hair thick.
constexpr float kMinSize = 1e-4f;

std::unique_ptr<btCollisionShape> makeCapsule(float radius, float height, int axis) {
  float r = std::max(radius, kMinSize);
  // Height 2 with radius 0.5 leaves 1 between the centres; a height below the diameter leaves 0,
  // which is a ball.
  float between = std::max(height - 2 * r, 0.0f);  // Bullet measures between the cap centres
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, between);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, between);
  return std::make_unique<btCapsuleShape>(r, between);
}

using Hit = BulletShape::Hit;

// Clips the ray against the three pairs of faces and keeps the latest entry and the earliest exit.
// From x = -3 along +x with half extent 1, the x pair gives 2 and 4, so the hit is at 2 with
// normal -x. An origin inside, or a box behind, leaves enter negative and counts as a miss.
std::optional<Hit> castBox(Vec3 o, Vec3 d, float maxT, Vec3 h) {
  float enter = -1, exit = maxT;
  Vec3 normal(0.0f);
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces either runs between them throughout or misses the box.
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > h[i]) return std::nullopt;
      continue;
    }
    float a = (-h[i] - o[i]) / d[i], b = (h[i] - o[i]) / d[i];
    // A ray going up the axis enters by the low face, whose normal is negative; the swap below
    // means it goes down and enters by the high one.
    float sign = -1;
    if (a > b) {
      std::swap(a, b);
      sign = 1;
    }
    if (a > enter) {
      enter = a;
      normal = Vec3(0.0f);
      normal[i] = sign;
    }
    exit = std::min(exit, b);
  }
  if (enter < 0 || enter > exit) return std::nullopt;
  return Hit{enter, normal};
}

// Solves the quadratic for a unit d, so its leading coefficient is 1 and b is half the usual one.
// From 5 away with radius 1, b = -5 and c = 24, so disc = 1 and t = 4. Only the nearer root
// counts, so an origin inside gives no hit.
std::optional<Hit> castSphere(Vec3 o, Vec3 d, float maxT, Vec3 centre, float r) {
  Vec3 oc = o - centre;
  float b = glm::dot(oc, d), c = glm::dot(oc, oc) - r * r;
  float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  float t = -b - std::sqrt(disc);
  if (t < 0 || t > maxT) return std::nullopt;
  return Hit{t, glm::normalize(oc + d * t)};
}

std::optional<Hit> castCapsule(Vec3 o, Vec3 d, float maxT, float r, float half, int axis) {
  std::optional<Hit> best;
  auto keep = [&](std::optional<Hit> h) {
    if (h && (!best || h->distance < best->distance)) best = h;
  };
  // The side: a cylinder without its ends, where the hit falls between the cap centres.
  Vec3 oa = o, da = d;
  oa[axis] = 0;
  da[axis] = 0;
  float a = glm::dot(da, da);
  // A ray along the axis can't cross the side and is left to the caps.
  if (a > 1e-12f) {
    float b = glm::dot(oa, da), c = glm::dot(oa, oa) - r * r;
    float disc = b * b - a * c;
    if (disc >= 0) {
      // da is shorter than d unless the ray is square to the axis, so the division by a is needed
      // to keep t a distance along the full ray.
      float t = (-b - std::sqrt(disc)) / a;
      float along = o[axis] + d[axis] * t;
      if (t >= 0 && t <= maxT && std::abs(along) <= half) keep(Hit{t, glm::normalize(oa + da * t)});
    }
  }
  Vec3 cap(0.0f);
  cap[axis] = half;
  // Whole spheres will do: their inner halves lie within the capsule, so a ray from outside meets
  // the true surface no later and keep() prefers that hit.
  keep(castSphere(o, d, maxT, cap, r));
  keep(castSphere(o, d, maxT, -cap, r));
  return best;
}

// Clips the ray against each half-space: planes it faces push enter later, planes it leaves by
// pull exit earlier. With no facing plane at or ahead of the origin, as when starting inside,
// there is no hit.
std::optional<Hit> castPlanes(Vec3 o, Vec3 d, float maxT, const std::vector<Vec4>& planes) {
  if (planes.empty()) return std::nullopt;
  float enter = 0, exit = maxT;
  Vec3 normal(0.0f);
  bool entered = false;
  for (Vec4 p : planes) {
    Vec3 n(p);
    float along = glm::dot(n, d), dist = glm::dot(n, o) + p.w;
    if (std::abs(along) < 1e-12f) {
      if (dist > 0) return std::nullopt;
      continue;
    }
    float t = -dist / along;
    if (along < 0) {
      // Equality lets a ray that starts exactly on a face count as entering there.
      if (t >= enter) {
        enter = t;
        normal = n;
        entered = true;
      }
    } else {
      exit = std::min(exit, t);
    }
  }
  if (!entered || enter > exit) return std::nullopt;
  return Hit{enter, normal};
}

// Distance to the segment between the cap centres: with halfLength 1, a point at 3 along the axis
// keeps 2 of it, and one at 0.5 keeps only its sideways distance.
float segmentDistance(Vec3 p, float halfLength, int axis) {
  Vec3 q = p;
  q[axis] -= std::clamp(p[axis], -halfLength, halfLength);
  return glm::length(q);
}

}  // namespace

BulletShape::BulletShape(const Shape& shape) : desc_(shape) {
  switch (shape.kind) {
    case Shape::Kind::box:
      shape_ = std::make_unique<btBoxShape>(toBt(glm::max(shape.halfExtents, Vec3(kMinSize))));
      break;
    case Shape::Kind::sphere:
      shape_ = std::make_unique<btSphereShape>(std::max(shape.radius, kMinSize));
      break;
    case Shape::Kind::capsule:
      shape_ = makeCapsule(shape.radius, shape.height, shape.axis);
      break;
    case Shape::Kind::convexHull:
      buildHull(shape.points);
      break;
    case Shape::Kind::compound: {
      auto compound = std::make_unique<btCompoundShape>(true, int(shape.parts.size()));
      for (const ShapePart& part : shape.parts) {
        // Bullet's compound holds bare pointers to its children, so parts_ must own them for as
        // long as it lives.
        parts_.push_back(std::make_unique<BulletShape>(part.shape));
        compound->addChildShape(toBt(Pose{part.position, part.rotation}), parts_.back()->get());
      }
      shape_ = std::move(compound);
      break;
    }
  }
}

BulletShape::~BulletShape() = default;

void BulletShape::buildHull(const std::vector<Vec3>& points) {
  // A lone origin point stands in for an empty list, so that cloud[0] exists.
  std::vector<Vec3> cloud = points.empty() ? std::vector<Vec3>{Vec3(0.0f)} : points;
  btConvexHullComputer hull;
  hull.compute(&cloud[0].x, int(sizeof(Vec3)), int(cloud.size()), 0, 0);

  auto shape = std::make_unique<btConvexHullShape>();
  // Without hull vertices the raw points are used and planes_ stays empty, so cast() and holds()
  // find nothing.
  if (hull.vertices.size() == 0) {
    for (Vec3 p : cloud)
      shape->addPoint(toBt(p), false);
  } else {
    for (int i = 0; i < hull.vertices.size(); ++i)
      shape->addPoint(hull.vertices[i], false);
  }
  shape->recalcLocalAabb();
  // A margin would swell the hull past its points, and triggers and rays must see it exact.
  shape->setMargin(0);
  shape_ = std::move(shape);

  // The mean of the vertices can't lie outside the hull, which makes it a reference for turning
  // the face normals outward.
  btVector3 centre(0, 0, 0);
  for (int i = 0; i < hull.vertices.size(); ++i)
    centre += hull.vertices[i];
  if (hull.vertices.size() > 0) centre /= btScalar(hull.vertices.size());
  for (int i = 0; i < hull.faces.size(); ++i) {
    const btConvexHullComputer::Edge* edge = &hull.edges[hull.faces[i]];
    const btConvexHullComputer::Edge* next = edge->getNextEdgeOfFace();
    btVector3 a = hull.vertices[edge->getSourceVertex()];
    btVector3 b = hull.vertices[edge->getTargetVertex()];
    btVector3 c = hull.vertices[next->getTargetVertex()];
    btVector3 n = (b - a).cross(c - a);
    // Three corners in a line give no usable normal.
    if (n.length2() < 1e-20f) continue;
    n.normalize();
    if (n.dot(centre - a) > 0) n = -n;  // face away from the hull's centre
    // For a face at x = 1 with normal +x the offset is -1, so the origin scores -1, which is
    // inside.
    planes_.push_back({n.x(), n.y(), n.z(), -n.dot(a)});
  }
  // A flat hull (a card, a poster) is given a hair of thickness, so rays still meet it.
  bool flat = !planes_.empty();
  for (int i = 0; flat && i < hull.vertices.size(); ++i) {
    Vec4 p = planes_[0];
    flat = std::abs(glm::dot(Vec3(p), toVec(hull.vertices[i])) + p.w) < 1e-5f;
  }
  if (flat) {
    for (Vec4& p : planes_)
      p.w -= kMinSize;
  }
}

std::optional<BulletShape::Hit> BulletShape::cast(Vec3 o, Vec3 d, float maxT) const {
  switch (desc_.kind) {
    case Shape::Kind::box:
      return castBox(o, d, maxT, glm::max(desc_.halfExtents, Vec3(kMinSize)));
    case Shape::Kind::sphere:
      return castSphere(o, d, maxT, Vec3(0.0f), std::max(desc_.radius, kMinSize));
    case Shape::Kind::capsule: {
      float r = std::max(desc_.radius, kMinSize);
      return castCapsule(o, d, maxT, r, std::max(desc_.height * 0.5f - r, 0.0f),
                         std::clamp(desc_.axis, 0, 2));
    }
    case Shape::Kind::convexHull:
      return castPlanes(o, d, maxT, planes_);
    case Shape::Kind::compound: {
      std::optional<Hit> best;
      for (std::size_t i = 0; i < parts_.size(); ++i) {
        const ShapePart& part = desc_.parts[i];
        Quat back = glm::conjugate(part.rotation);
        // Moving the ray into the part's frame keeps lengths, so distances compare directly
        // between parts; only the normal has to be turned back.
        auto h = parts_[i]->cast(back * (o - part.position), back * d, maxT);
        if (h && (!best || h->distance < best->distance))
          best = Hit{h->distance, part.rotation * h->normal};
      }
      return best;
    }
  }
  return std::nullopt;
}

bool BulletShape::holds(Vec3 p) const {
  switch (desc_.kind) {
    case Shape::Kind::box: {
      Vec3 h = glm::max(desc_.halfExtents, Vec3(kMinSize));
      return std::abs(p.x) < h.x && std::abs(p.y) < h.y && std::abs(p.z) < h.z;
    }
    case Shape::Kind::sphere:
      return glm::length(p) < std::max(desc_.radius, kMinSize);
    case Shape::Kind::capsule: {
      float r = std::max(desc_.radius, kMinSize);
      float half = std::max(desc_.height * 0.5f - r, 0.0f);
      return segmentDistance(p, half, std::clamp(desc_.axis, 0, 2)) < r;
    }
    case Shape::Kind::convexHull:
      // all_of is true for an empty list, which would make a hull without planes hold every point.
      if (planes_.empty()) return false;
      return std::all_of(planes_.begin(), planes_.end(),
                         [&](Vec4 n) { return glm::dot(Vec3(n), p) + n.w < 0; });
    case Shape::Kind::compound:
      for (std::size_t i = 0; i < parts_.size(); ++i) {
        const ShapePart& part = desc_.parts[i];
        Vec3 local = glm::conjugate(part.rotation) * (p - part.position);
        if (parts_[i]->holds(local)) return true;
      }
      return false;
  }
  return false;
}

}  // namespace hf::bullet
