#pragma once
// A sphere, radius in the object's units (0.5 by default). A stretched object keeps it round, at
// its largest scale.
#include "physics/collider.h"

namespace hf {

class SphereCollider : public Collider {
  HF_COMPONENT(SphereCollider)

 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  void describe(Fields& f) override;

 protected:
  Shape worldShape(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace hf
