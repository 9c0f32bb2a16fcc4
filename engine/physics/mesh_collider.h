#pragma once
// The convex hull of a mesh's vertices, in the object's units. Whoever builds the mesh hands the
// vertices over with setPoints (data may list them as `points`). Only convex collision exists:
// a collider with convex = false still uses the hull and says so in the log once.
#include <vector>

#include "physics/collider.h"

namespace hf {

class MeshCollider : public Collider {
  HF_COMPONENT(MeshCollider)

 public:
  const std::vector<Vec3>& points() const { return points_; }
  void setPoints(std::vector<Vec3> points);
  bool convex() const { return convex_; }
  void setConvex(bool convex);
  void describe(Fields& f) override;
  void awake() override;

 protected:
  Shape worldShape(Vec3 scale) const override;

 private:
  std::vector<Vec3> points_;
  bool convex_ = true;
};

}  // namespace hf
