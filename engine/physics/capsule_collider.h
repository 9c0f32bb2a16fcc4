#pragma once
// A capsule: height end to end (2 by default), radius 0.5, along the object's axis `direction`
// (0 x, 1 y, 2 z). The radius scales with the larger of the other two axes.
#include "physics/collider.h"

namespace hf {

class CapsuleCollider : public Collider {
  HF_COMPONENT(CapsuleCollider)

 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  void setDirection(int axis);
  void describe(Fields& f) override;

 protected:
  Shape worldShape(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace hf
