#pragma once
// Collider: the base of the scene's collider components. It follows its object: world pose at
// every physics step and before every query, size from the object's scale, layer from the
// object's layer, and it is off while its object is hidden or the component disabled. A trigger
// collider calls onTriggerEnter/Stay/Exit on every component of both objects, enabled or not, the
// other side's collider given as `other`; a call that hides either object ends that pair's calls
// for the step. Triggers notice colliders that are not triggers themselves.
//
// center is in the object's own units (scaled with it), as are the sizes of the subclasses.
#include <memory>

#include "physics/physics_types.h"
#include "physics/shape.h"
#include "scene/component.h"

namespace hf {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
 public:
  static constexpr const char* kTypeName = "Collider";
  const char* typeName() const override { return kTypeName; }
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);

  // The Rigidbody on the same object, if any.
  Rigidbody* attachedRigidbody() const;
  // Its handle in the physics world; kNoCollider before the object was first shown.
  ColliderId id() const { return id_; }

  void describe(Fields& f) override;
  void onEnable() override;
  void onDisable() override;

 protected:
  // The shape in world units for the object's (positive) world scale.
  virtual Shape worldShape(Vec3 scale) const = 0;
  // Subclasses call this when a size changes.
  void shapeChanged() { dirty_ = true; }

 private:
  friend class PhysicsSystem;
  bool isTrigger_ = false;
  Vec3 center_{0.0f};

  ColliderId id_ = kNoCollider;
  std::weak_ptr<PhysicsSystem> system_;
  std::uint64_t syncedAt_ = 0;  // Transform::changeCount() when last placed
  bool dirty_ = true;
};

}  // namespace hf
