/*
 * Ties a collider to the physics system: the first enable adds it, later ones only switch it on
 * and off, and destruction removes it. The system is held weakly, so a collider may outlive it.
 */
#include "physics/collider.h"

#include "physics/physics_system.h"
#include "physics/rigidbody.h"
#include "scene/object.h"
#include "scene/runtime.h"

namespace hf {

Collider::~Collider() {
  if (auto system = system_.lock()) system->remove(*this);
}

void Collider::setTrigger(bool trigger) {
  isTrigger_ = trigger;
}

void Collider::setCenter(Vec3 center) {
  center_ = center;
  dirty_ = true;
}

Rigidbody* Collider::attachedRigidbody() const {
  return object().getComponent<Rigidbody>();
}

void Collider::describe(Fields& f) {
  f("isTrigger", isTrigger_);
  f("center", center_);
  // The visitor may have written new values into the fields, so the shape is marked as changed.
  dirty_ = true;
}

void Collider::onEnable() {
  // If no system is found id_ stays unset, and the next enable tries again.
  if (id_ == kNoCollider) {
    // Made in the world when first shown, as it is then that its object is really there.
    if (auto system = PhysicsSystem::of(runtime())) {
      system_ = system;
      system->add(*this);
    }
    return;
  }
  if (auto system = system_.lock()) system->world().setEnabled(id_, true);
}

void Collider::onDisable() {
  if (auto system = system_.lock()) system->world().setEnabled(id_, false);
}

}  // namespace hf
