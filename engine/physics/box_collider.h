#pragma once
// A box, size in the object's units (1 x 1 x 1 by default), centred on center.
#include "physics/collider.h"

namespace hf {

class BoxCollider : public Collider {
  HF_COMPONENT(BoxCollider)

 public:
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);
  void describe(Fields& f) override;

 protected:
  Shape worldShape(Vec3 scale) const override;

 private:
  Vec3 size_{1.0f};
};

}  // namespace hf
