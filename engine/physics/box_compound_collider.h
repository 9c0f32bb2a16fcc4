#pragma once
// Boxes moved and turned as one collider: a wall bent round a ring, a frame of bars. Each box has
// its size and centre in the object's units (scaled with it) and its turn in Euler degrees about
// the object's axes. One collider with many parts costs a simulation far less than many objects
// with a box each, and it sweeps as one when its object turns.
#include <vector>

#include "physics/collider.h"

namespace hf {

struct BoxPart {
  Vec3 size{1.0f};
  Vec3 center{0.0f};
  Vec3 rotation{0.0f};  // Euler degrees
  void describe(Fields& f);
};

class BoxCompoundCollider : public Collider {
  HF_COMPONENT(BoxCompoundCollider)

 public:
  const std::vector<BoxPart>& boxes() const { return boxes_; }
  void setBoxes(std::vector<BoxPart> boxes);
  void describe(Fields& f) override;

 protected:
  Shape worldShape(Vec3 scale) const override;

 private:
  std::vector<BoxPart> boxes_;
};

}  // namespace hf
