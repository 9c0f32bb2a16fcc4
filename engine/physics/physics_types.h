#pragma once
// Plain values shared by the physics world and its users. Distances are world units, times
// seconds, angles radians inside the physics module (the scene converts degrees at its edge).
#include <cstdint>
#include <limits>

#include "core/layers.h"
#include "core/math.h"

namespace hf {

// A collider's handle inside one PhysicsWorld. 0 is "none"; handles are never reused.
using ColliderId = std::uint32_t;
inline constexpr ColliderId kNoCollider = 0;

// Bit n selects layer n (0..31).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;

// Names the space a rigid body is simulated in: the world, or one parent's frame. Bodies with the
// same frame share a simulation; the value means nothing to the physics world.
using FrameId = std::uint64_t;
inline constexpr FrameId kWorldFrame = 0;

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// A position and a rotation, without scale.
struct Pose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  Vec3 apply(Vec3 p) const { return position + rotation * p; }
  Pose operator*(const Pose& child) const {
    return {apply(child.position), glm::normalize(rotation * child.rotation)};
  }
  Pose inverse() const {
    Quat r = glm::conjugate(rotation);
    return {r * -position, r};
  }
};

struct RayHit {
  ColliderId collider = kNoCollider;
  std::uint64_t userId = 0;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};   // unit length, facing the ray
  float distance = 0;  // from the ray's origin along its unit direction
};

struct TriggerEvent {
  enum class Kind { enter, stay, exit };
  Kind kind = Kind::enter;
  ColliderId trigger = kNoCollider;
  ColliderId other = kNoCollider;
  std::uint64_t triggerUser = 0;
  std::uint64_t otherUser = 0;
};

// Axes a rigid body may not move along or turn about. The axes are the world's, as the game
// states them; a body simulated in a turning frame has them carried into that frame at every
// step.
struct Constraints {
  bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
  bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;
  bool operator==(const Constraints&) const = default;

  // Scene data: constraints = { freezePositionX = true, ... }
  template <class Fields>
  void describe(Fields& f) {
    f("freezePositionX", freezePositionX);
    f("freezePositionY", freezePositionY);
    f("freezePositionZ", freezePositionZ);
    f("freezeRotationX", freezeRotationX);
    f("freezeRotationY", freezeRotationY);
    f("freezeRotationZ", freezeRotationZ);
  }
};

struct BodySettings {
  float mass = 1;  // kilograms; at least 1e-4
  bool useGravity = true;
  // A kinematic body is not simulated: it goes where its pose is set and pushes simulated bodies.
  bool kinematic = false;
  float drag = 0;             // 1/s: velocity decays as exp(-drag * t)
  float angularDrag = 0.05f;  // 1/s, the same for turning
  Constraints constraints;
  // The space it is simulated in. Only gravity is carried into a frame: the frame's own motion
  // moves the body with it and pushes it with no force.
  FrameId frame = kWorldFrame;
};

}  // namespace hf
