#pragma once
// The physics of one Runtime: its PhysicsWorld and the colliders and bodies of its objects. It
// steps with the frame loop's fixed steps: objects to the world, one world step, bodies back to
// their objects, then the trigger calls. Game code uses the Physics functions (physics.h); the
// components reach this through of().
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "physics/physics_world.h"

namespace hf {

class Collider;
class Object;
class Rigidbody;
class Runtime;

class PhysicsSystem {
 public:
  explicit PhysicsSystem(Runtime& runtime);
  ~PhysicsSystem();
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  // The runtime's system; empty for a runtime being torn down.
  static std::shared_ptr<PhysicsSystem> of(Runtime& runtime);

  PhysicsWorld& world() { return world_; }
  // Puts every collider and body where its object is now. Queries call it first, so a ray sees
  // what was moved earlier in the same frame.
  void syncTransforms();
  void fixedStep();

  // The collider component with that handle; nullptr once it is gone.
  Collider* collider(ColliderId id) const;

  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);

 private:
  void syncCollider(Collider& c);
  void syncBody(Rigidbody& body);
  void writeBack(Rigidbody& body);
  void dispatch(const std::vector<TriggerEvent>& events);

  PhysicsWorld world_;
  std::map<ColliderId, Collider*> colliders_;
  std::map<std::uint64_t, Rigidbody*> bodies_;
  std::uint64_t nextOrder_ = 1;
  Runtime* runtime_;
};

// Where a collider sits in the world: its object's pose, moved by its scaled center.
Pose placeOf(const Collider& collider);

}  // namespace hf
