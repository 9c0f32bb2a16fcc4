#pragma once
// The simulation of the rigid bodies that share one frame. Private to the physics module.
//
// Each step the world hands over the frame's pose, its bodies and every other collider they may
// meet (a "mirror", kinematic here). Mirrors move from last step's pose to this step's over the
// substeps, so a turning ring sweeps the ball instead of jumping onto it. Poses in here are all
// in the frame.
#include <array>
#include <map>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "physics/physics_types.h"

namespace hf::bullet {

// A body's motion as the world keeps it between steps.
struct BodyState {
  BodySettings settings;
  Pose local;  // in the frame
  Vec3 velocity{0.0f};
  Vec3 angularVelocity{0.0f};  // both in the frame's axes
};

using LayerTable = std::array<LayerMask, kLayerCount>;

class BodySpace {
 public:
  explicit BodySpace(const LayerTable& interacts);
  ~BodySpace();
  BodySpace(const BodySpace&) = delete;
  BodySpace& operator=(const BodySpace&) = delete;

  // Starts a step. Bodies and mirrors not handed over again before simulate() are dropped.
  void begin(const Pose& frame, Vec3 gravity);
  void addBody(ColliderId id, btCollisionShape* shape, int layer, bool trigger, BodyState& state);
  void addMirror(ColliderId id, btCollisionShape* shape, int layer, const Pose& world);
  // Runs the step and writes the bodies' motion back into their states.
  void simulate(double seconds, int substeps);

  // Drops what was made for the collider at once (its shape is about to go).
  void forget(ColliderId id);
  const Pose& frame() const { return frame_; }
  // Layers that any body here collides with.
  LayerMask reach() const { return reach_; }

 private:
  struct Entry;
  struct Filter : btOverlapFilterCallback {
    const LayerTable* interacts = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  Entry& entry(ColliderId id, btCollisionShape* shape, int layer, bool dynamic, float mass);
  void remove(std::map<ColliderId, Entry>::iterator it);
  void prepareBody(Entry& e);
  void placeMirrors(float along);
  void holdOblique(Entry& e);
  void finishBody(Entry& e);

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  Filter filter_;
  const LayerTable& interacts_;
  Pose frame_;
  Vec3 gravity_{0.0f};
  LayerMask reach_ = 0;
  std::map<ColliderId, Entry> entries_;
};

}  // namespace hf::bullet
