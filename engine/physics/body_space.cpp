/*
 * Runs rigid bodies through Bullet in the coordinates of one frame that may itself move. A step is
 * begin(), then addBody() and addMirror() for whatever takes part, then simulate(). That last call
 * drops entries not handed over since begin(), loads each body's settings and velocity, steps the
 * world while easing the mirrors along, and writes the motion back into each BodyState. Entries
 * stay in the map between steps, so a mirror remembers where it was. Shapes and states are
 * borrowed and must stay alive while an entry uses them.
 */
#include "physics/body_space.h"

#include <cmath>
#include <vector>

#include "physics/bullet_convert.h"

namespace hf::bullet {
namespace {

constexpr int kMirrorKind = 1;
constexpr int kBodyKind = 2;
constexpr float kFriction = 0.6f;
// A collider that moves further than this in one step was put somewhere by code, not moved: it
// arrives without sweeping, so it does not strike bodies at a speed nobody gave it.
constexpr float kJumpDistance = 2.0f;
constexpr float kJumpAngle = 0.5236f;  // 30 degrees

// Frozen world axes carried into the frame. Bullet can only freeze the frame's own axes, so a set
// of axes that lines up with them becomes a factor; any other is projected out after each substep.
struct Freeze {
  btVector3 factor{1, 1, 1};
  Mat3 projector{0.0f};  // onto the frozen directions, in the frame's axes
  bool oblique = false;
};

// Carries the world-axis projection into the frame's axes as R^T * D * R. Freezing world x in a
// frame turned 90 degrees about z gives diag(0, 1, 0), so the factor is (1, 0, 1); turned 45
// degrees it gives off-diagonal terms of size 0.5, so the set is oblique.
Freeze carryFreeze(bool x, bool y, bool z, Quat frameRotation) {
  Mat3 toWorld = glm::mat3_cast(frameRotation);
  Mat3 frozen(0.0f);
  frozen[0][0] = x ? 1.0f : 0.0f;
  frozen[1][1] = y ? 1.0f : 0.0f;
  frozen[2][2] = z ? 1.0f : 0.0f;
  Freeze f;
  f.projector = glm::transpose(toWorld) * frozen * toWorld;
  constexpr float eps = 1e-5f;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      float v = f.projector[i][j];
      if (i != j && std::abs(v) > eps) f.oblique = true;
    }
    float d = f.projector[i][i];
    if (std::abs(d - 1) < eps) {
      f.factor[i] = 0;
    } else if (std::abs(d) > eps) {
      f.oblique = true;
    }
  }
  // One axis may have been zeroed before another proved oblique; the reset leaves the whole set to
  // the projector.
  if (f.oblique) f.factor = btVector3(1, 1, 1);
  return f;
}

// The angle in radians. q and -q are the same rotation, hence the abs; the min keeps rounding
// above 1 from turning acos into NaN.
float turnBetween(Quat a, Quat b) {
  return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))));
}

}  // namespace

// A collider's Bullet body and what its kind needs: mirrors use the poses and jump, bodies the
// state, the freezes and before.
struct BodySpace::Entry {
  std::unique_ptr<btRigidBody> body;
  btCollisionShape* shape = nullptr;
  int layer = 0;
  bool dynamic = false;
  float mass = 0;
  bool seen = true;
  // Mirrors: where it was at the last step and where it is now.
  Pose previous, target;
  bool jump = false;
  // Bodies
  BodyState* state = nullptr;
  Freeze linear, angular;
  btTransform before;
};

bool BodySpace::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
  auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
  if (oa->getUserIndex() == kMirrorKind && ob->getUserIndex() == kMirrorKind) return false;
  // The row is the first object's layer and the bit the second's: layer 2 meets layer 5 when bit 5
  // of row 2 is set.
  return ((*interacts)[oa->getUserIndex2()] >> ob->getUserIndex2()) & 1u;
}

BodySpace::BodySpace(const LayerTable& interacts) : interacts_(interacts) {
  filter_.interacts = &interacts_;
  world_.getPairCache()->setOverlapFilterCallback(&filter_);
  world_.setGravity(btVector3(0, 0, 0));  // each body carries its own, turned into the frame
}

BodySpace::~BodySpace() {
  // Bodies must leave the world before they are freed; entries_ is declared after world_, so plain
  // member destruction would free them while the world still lists them.
  while (!entries_.empty())
    remove(entries_.begin());
}

void BodySpace::begin(const Pose& frame, Vec3 gravity) {
  frame_ = frame;
  gravity_ = gravity;
  reach_ = 0;
  for (auto& [id, e] : entries_)
    e.seen = false;
}

BodySpace::Entry& BodySpace::entry(ColliderId id, btCollisionShape* shape, int layer, bool dynamic,
                                   float mass) {
  auto it = entries_.find(id);
  if (it != entries_.end()) {
    Entry& e = it->second;
    // Any difference rebuilds the body, which also loses a mirror's previous pose, so it arrives
    // without a sweep.
    if (e.shape == shape && e.layer == layer && e.dynamic == dynamic && e.mass == mass) {
      e.seen = true;
      return e;
    }
    remove(it);
  }
  Entry& e = entries_[id];
  e.shape = shape;
  e.layer = layer;
  e.dynamic = dynamic;
  e.mass = mass;
  btVector3 inertia(0, 0, 0);
  if (dynamic) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(dynamic ? mass : 0, nullptr, shape, inertia);
  info.m_friction = kFriction;
  info.m_restitution = 0;
  e.body = std::make_unique<btRigidBody>(info);
  if (dynamic) {
    e.body->setFlags(e.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  } else {
    // Mass 0 makes Bullet mark the body static; as a kinematic one it gets a velocity from how it
    // is moved and can push what it meets.
    int flags = e.body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
    e.body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  // A sleeping body would ignore the velocity and gravity written into it each step.
  e.body->setActivationState(DISABLE_DEACTIVATION);
  e.body->setUserIndex(dynamic ? kBodyKind : kMirrorKind);
  e.body->setUserIndex2(layer);
  return e;
}

void BodySpace::remove(std::map<ColliderId, Entry>::iterator it) {
  if (it->second.body && it->second.body->isInWorld())
    world_.removeRigidBody(it->second.body.get());
  entries_.erase(it);
}

void BodySpace::forget(ColliderId id) {
  auto it = entries_.find(id);
  if (it != entries_.end()) remove(it);
}

void BodySpace::addBody(ColliderId id, btCollisionShape* shape, int layer, bool trigger,
                        BodyState& state) {
  // Bullet takes mass 0 to mean immovable, so a body keeps at least a tiny one.
  float mass = std::max(state.settings.mass, 1e-4f);
  Entry& e = entry(id, shape, layer, true, mass);
  e.state = &state;
  int flags = e.body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  e.body->setCollisionFlags(trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
  e.body->setCenterOfMassTransform(toBt(state.local));
  if (!e.body->isInWorld()) world_.addRigidBody(e.body.get());
  reach_ |= interacts_[layer];
}

void BodySpace::addMirror(ColliderId id, btCollisionShape* shape, int layer, const Pose& world) {
  Pose local = frame_.inverse() * world;
  Entry& e = entry(id, shape, layer, false, 0);
  // A newcomer has no earlier pose; starting from the current one keeps its first step from
  // sweeping it in from the origin.
  if (!e.body->isInWorld()) {
    e.previous = local;
    e.body->setWorldTransform(toBt(local));
    e.body->setInterpolationWorldTransform(toBt(local));
    world_.addRigidBody(e.body.get());
  }
  e.target = local;
  e.jump = glm::distance(e.previous.position, local.position) > kJumpDistance ||
           turnBetween(e.previous.rotation, local.rotation) > kJumpAngle;
}

void BodySpace::prepareBody(Entry& e) {
  BodyState& s = *e.state;
  const Constraints& c = s.settings.constraints;
  e.linear = carryFreeze(c.freezePositionX, c.freezePositionY, c.freezePositionZ, frame_.rotation);
  e.angular = carryFreeze(c.freezeRotationX, c.freezeRotationY, c.freezeRotationZ, frame_.rotation);
  // Freezing an axis also stops whatever motion the body had along it.
  Vec3 v = s.velocity - e.linear.projector * s.velocity;
  Vec3 w = s.angularVelocity - e.angular.projector * s.angularVelocity;
  btRigidBody& b = *e.body;
  b.setLinearFactor(e.linear.factor);
  b.setAngularFactor(e.angular.factor);
  b.setLinearVelocity(toBt(v));
  b.setAngularVelocity(toBt(w));
  // Bullet keeps (1 - damping)^dt of the velocity, so this leaves exp(-drag * dt): drag 2 over
  // half a second leaves about 37 percent.
  b.setDamping(1 - std::exp(-std::max(s.settings.drag, 0.0f)),
               1 - std::exp(-std::max(s.settings.angularDrag, 0.0f)));
  Vec3 g = s.settings.useGravity ? glm::conjugate(frame_.rotation) * gravity_ : Vec3(0.0f);
  b.setGravity(toBt(g));
}

void BodySpace::placeMirrors(float along) {
  for (auto& [id, e] : entries_) {
    if (e.dynamic) continue;
    if (e.jump) {
      btTransform t = toBt(e.target);
      e.body->setWorldTransform(t);
      // With both transforms equal Bullet derives no velocity from the move.
      e.body->setInterpolationWorldTransform(t);
      continue;
    }
    Pose p{glm::mix(e.previous.position, e.target.position, along),
           glm::slerp(e.previous.rotation, e.target.rotation, along)};
    // The interpolation transform still holds the last substep's pose, and Bullet takes the
    // mirror's velocity from the difference.
    e.body->setWorldTransform(toBt(p));
  }
}

// Takes back whatever motion the last substep made along frozen directions that Bullet could not
// freeze itself.
void BodySpace::holdOblique(Entry& e) {
  btRigidBody& b = *e.body;
  if (e.linear.oblique) {
    const Mat3& p = e.linear.projector;
    Vec3 v = toVec(b.getLinearVelocity());
    b.setLinearVelocity(toBt(v - p * v));
    Vec3 start = toVec(e.before.getOrigin());
    Vec3 now = toVec(b.getCenterOfMassPosition());
    btTransform t = b.getCenterOfMassTransform();
    // Only this substep's movement is projected out, so the body keeps the place along the frozen
    // directions that it started from.
    t.setOrigin(toBt(now - p * (now - start)));
    b.setCenterOfMassTransform(t);
  }
  if (e.angular.oblique) {
    const Mat3& p = e.angular.projector;
    Vec3 w = toVec(b.getAngularVelocity());
    b.setAngularVelocity(toBt(w - p * w));
  }
}

void BodySpace::finishBody(Entry& e) {
  BodyState& s = *e.state;
  s.local = toPose(e.body->getCenterOfMassTransform());
  s.velocity = toVec(e.body->getLinearVelocity());
  s.angularVelocity = toVec(e.body->getAngularVelocity());
}

void BodySpace::simulate(double seconds, int substeps) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (!it->second.seen) remove(it);
    it = next;
  }
  std::vector<Entry*> bodies;
  for (auto& [id, e] : entries_) {
    if (!e.dynamic) continue;
    prepareBody(e);
    bodies.push_back(&e);
  }
  if (!bodies.empty()) {
    // substeps must be at least 1; the mirrors reach their target in the last one.
    btScalar h = btScalar(seconds / substeps);
    for (int k = 1; k <= substeps; ++k) {
      placeMirrors(float(k) / float(substeps));
      for (Entry* e : bodies)
        e->before = e->body->getCenterOfMassTransform();
      // A limit of 0 makes Bullet advance by exactly h in a single step instead of using its own
      // fixed clock.
      world_.stepSimulation(h, 0);
      for (Entry* e : bodies) {
        if (e->linear.oblique || e->angular.oblique) holdOblique(*e);
      }
    }
  }
  // Done even when there are no bodies, so one that joins later meets mirrors sweeping from their
  // latest pose.
  for (auto& [id, e] : entries_) {
    if (!e.dynamic) e.previous = e.target;
  }
  for (Entry* e : bodies)
    finishBody(*e);
}

}  // namespace hf::bullet
