#pragma once
// The physics of one scene, on its own and knowing nothing of scene objects: colliders with world
// poses, ray and overlap queries, trigger bookkeeping, and rigid bodies.
//
// Colliders are placed by their world pose (no scale; the shape carries the size). Queries see
// poses as soon as they are set. step() advances one fixed step of kStepSeconds: it simulates
// the rigid bodies, then reports what entered, stayed in and left each trigger.
//
// Triggers notice every enabled collider that is not itself a trigger, on layers that interact
// (all do unless told otherwise); an overlap means true interpenetration, not touching boxes
// around them. A pair enters at the first step it overlaps and stays at that step and every step
// after, until it parts (exit). Disabling or removing either collider drops its pairs with no
// exit; enabled again and still overlapping, the pair enters anew.
//
// A rigid body is a collider given BodySettings. It is simulated in its frame: the world, or a
// parent's pose given through setFrame(). Everything else it meets is carried into that frame
// and moves there as it moves in the world (4 substeps a step, interpolated), while the frame's
// own motion carries the body along without pushing it. Bodies never sleep.
//
// Ids of removed colliders are ignored by setters; getters then return defaults.
#include <memory>
#include <optional>
#include <vector>

#include "physics/physics_types.h"
#include "physics/shape.h"

namespace hf {

struct ColliderSettings {
  Shape shape;
  Pose pose;
  int layer = 0;  // 0..31
  bool trigger = false;
  bool enabled = true;
  std::uint64_t userId = 0;  // the owner's, handed back in hits and events
};

class PhysicsWorld {
 public:
  static constexpr double kStepSeconds = 1.0 / 50;
  static constexpr int kSubsteps = 4;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- Colliders
  ColliderId addCollider(const ColliderSettings& settings);
  // Drops the collider, its body and its trigger pairs (no exit).
  void removeCollider(ColliderId id);
  bool contains(ColliderId id) const;
  // For a simulated body this is a teleport: velocities are kept.
  void setPose(ColliderId id, const Pose& pose);
  Pose pose(ColliderId id) const;
  void setShape(ColliderId id, const Shape& shape);
  void setEnabled(ColliderId id, bool enabled);
  bool enabled(ColliderId id) const;
  void setLayer(ColliderId id, int layer);
  int layer(ColliderId id) const;
  void setTrigger(ColliderId id, bool trigger);
  bool isTrigger(ColliderId id) const;
  std::uint64_t userId(ColliderId id) const;

  // Whether colliders on two layers collide and notice each other in triggers. Rays and overlap
  // queries use their own masks.
  void setLayersInteract(int a, int b, bool interact);
  bool layersInteract(int a, int b) const;
  // World units per second squared; (0, -9.81, 0) by default.
  void setGravity(Vec3 gravity);
  Vec3 gravity() const;

  // --- Queries. The direction need not be unit length; a zero direction hits nothing. Rays hit
  // triggers, and skip any collider that holds the origin.
  std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnbounded,
                                LayerMask mask = kAllLayers) const;
  // Every collider the ray meets, once each at its nearest point, nearest first.
  std::vector<RayHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = kUnbounded,
                                 LayerMask mask = kAllLayers) const;
  // Enabled colliders that interpenetrate the shape at the pose, in id order.
  std::vector<ColliderId> overlap(const Shape& shape, const Pose& pose, LayerMask mask = kAllLayers,
                                  bool includeTriggers = true) const;

  // --- Rigid bodies
  // Makes the collider a body (or changes its settings, keeping its motion).
  void setBody(ColliderId id, const BodySettings& settings);
  void removeBody(ColliderId id);
  bool hasBody(ColliderId id) const;
  // Defaults when the collider has no body.
  BodySettings bodySettings(ColliderId id) const;
  // Velocities relative to the body's frame, in world axes (metres and radians per second).
  void setVelocity(ColliderId id, Vec3 velocity);
  Vec3 velocity(ColliderId id) const;
  void setAngularVelocity(ColliderId id, Vec3 velocity);
  Vec3 angularVelocity(ColliderId id) const;
  // The world pose of a frame. Its bodies move with it at once. An unknown frame is the world;
  // a frame that no body uses is forgotten at the next step.
  void setFrame(FrameId frame, const Pose& pose);

  // --- Stepping: one step of kStepSeconds. The events are in a fixed order: exits first, then
  // by trigger id and other id, an enter before its stay.
  std::vector<TriggerEvent> step();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hf
