/*
 * Sends velocity reads and writes to the physics world while body_ names a collider there, and to
 * pending values kept in the component otherwise. awake() joins the runtime's physics system and
 * the destructor leaves it. The system is held weakly, so it may be gone first, and then the
 * pending values answer.
 */
#include "physics/rigidbody.h"

#include "physics/physics_system.h"

namespace hf {

HF_REGISTER_COMPONENT(Rigidbody);

Rigidbody::~Rigidbody() {
  if (auto system = system_.lock()) system->remove(*this);
}

Vec3 Rigidbody::velocity() const {
  auto system = system_.lock();
  return system && body_ ? system->world().velocity(body_) : pendingVelocity_;
}

void Rigidbody::setVelocity(Vec3 velocity) {
  auto system = system_.lock();
  if (system && body_) {
    system->world().setVelocity(body_, velocity);
  } else {
    pendingVelocity_ = velocity;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  auto system = system_.lock();
  return system && body_ ? system->world().angularVelocity(body_) : pendingAngular_;
}

void Rigidbody::setAngularVelocity(Vec3 velocity) {
  auto system = system_.lock();
  if (system && body_) {
    system->world().setAngularVelocity(body_, velocity);
  } else {
    pendingAngular_ = velocity;
  }
}

void Rigidbody::describe(Fields& f) {
  f("mass", settings_.mass);
  f("drag", settings_.drag);
  f("angularDrag", settings_.angularDrag);
  f("useGravity", settings_.useGravity);
  f("isKinematic", settings_.kinematic);
  f("constraints", settings_.constraints);
}

void Rigidbody::awake() {
  if (auto system = PhysicsSystem::of(runtime())) {
    system_ = system;
    system->add(*this);
  }
}

void Rigidbody::onDisable() {
  auto system = system_.lock();
  // The id is needed for the removal, so body_ is cleared only afterwards.
  if (system && body_) system->world().removeBody(body_);
  body_ = kNoCollider;
  // Zeroed so that a velocity set before disabling does not return later.
  pendingVelocity_ = pendingAngular_ = Vec3(0.0f);
}

}  // namespace hf
