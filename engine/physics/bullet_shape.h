#pragma once
// A Shape made into Bullet's collision shapes, owning them. One BulletShape may back several
// Bullet objects at once (the collider in the query world and its copies in body simulations).
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "physics/shape.h"

namespace hf::bullet {

class BulletShape {
 public:
  explicit BulletShape(const Shape& shape);
  ~BulletShape();
  BulletShape(const BulletShape&) = delete;
  BulletShape& operator=(const BulletShape&) = delete;

  btCollisionShape* get() const { return shape_.get(); }
  // True when the point (in the shape's frame) lies strictly inside it.
  bool holds(Vec3 point) const;

  struct Hit {
    float distance;
    Vec3 normal;  // outward, in the shape's frame
  };
  // Where a ray from outside first enters the shape, within maxDistance; all in the shape's frame,
  // the direction of unit length. Worked out exactly here: Bullet's own ray test is iterative and
  // lands millimetres off on curved surfaces.
  std::optional<Hit> cast(Vec3 origin, Vec3 direction, float maxDistance) const;

 private:
  void buildHull(const std::vector<Vec3>& points);

  Shape desc_;
  std::unique_ptr<btCollisionShape> shape_;
  std::vector<std::unique_ptr<BulletShape>> parts_;  // compound parts, in the order of desc_.parts
  std::vector<Vec4> planes_;  // hull faces as (outward normal, offset): inside when n.p + d < 0
};

}  // namespace hf::bullet
