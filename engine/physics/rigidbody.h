#pragma once
// Rigidbody: makes the collider on its object a simulated body. The body lives in its parent's
// space: when the parent moves or turns, the body goes with it untouched, and only gravity (and
// what it touches) moves it within. Moving the object by code puts the body there. Frozen axes are
// the world's. Hidden or disabled, the body stops, and starts again at rest.
//
// Only the first enabled collider of its own object is the body. Colliders on its children are
// separate and would be struck by it: keep them off, or on a layer it does not meet.
#include <cstdint>
#include <memory>

#include "physics/physics_types.h"
#include "scene/component.h"

namespace hf {

class PhysicsSystem;

class Rigidbody : public Component {
  HF_COMPONENT(Rigidbody)

 public:
  ~Rigidbody() override;

  float mass() const { return settings_.mass; }  // kilograms, 1 by default
  void setMass(float mass) { settings_.mass = mass; }
  float drag() const { return settings_.drag; }  // 1/s, 0 by default
  void setDrag(float drag) { settings_.drag = drag; }
  float angularDrag() const { return settings_.angularDrag; }  // 1/s, 0.05 by default
  void setAngularDrag(float drag) { settings_.angularDrag = drag; }
  bool useGravity() const { return settings_.useGravity; }
  void setUseGravity(bool on) { settings_.useGravity = on; }
  // A kinematic body follows its transform and pushes others, like a moving collider.
  bool isKinematic() const { return settings_.kinematic; }
  void setKinematic(bool on) { settings_.kinematic = on; }
  const Constraints& constraints() const { return settings_.constraints; }
  void setConstraints(const Constraints& c) { settings_.constraints = c; }

  // World units per second, relative to the parent, in world axes.
  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  // Radians per second, in world axes.
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 velocity);

  void describe(Fields& f) override;
  void awake() override;
  void onDisable() override;

 private:
  friend class PhysicsSystem;
  BodySettings settings_;
  Vec3 pendingVelocity_{0.0f}, pendingAngular_{0.0f};  // set before the body exists

  std::weak_ptr<PhysicsSystem> system_;
  std::uint64_t order_ = 0;        // bodies are brought in line in the order they were made
  ColliderId body_ = kNoCollider;  // the collider it drives
  Vec3 writtenPosition_{0.0f};     // the local pose it last gave its object
  Quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace hf
