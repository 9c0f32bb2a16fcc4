/*
 * Runs Bullet as a query-only collision world plus a separate simulation for each frame that has
 * simulated bodies. The lasting state is in the Records: each owns a collider's Bullet shape and
 * object and, if it has a body, that body's motion, so a simulation can be thrown away between
 * steps and made again. A step first moves the bodies and writes their poses to the records, then
 * tests triggers at those poses. Body poses and velocities are stored in the body's frame and
 * converted to world terms at the interface, so a frame's pose must be set before a body names it.
 */
#include "physics/physics_world.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/log.h"
#include "physics/body_space.h"
#include "physics/bullet_convert.h"
#include "physics/bullet_shape.h"
#include "physics/trigger_tracker.h"

namespace hf {

using bullet::toBt;
using bullet::toVec;

namespace {

// The Bullet object's user pointer leads back here, so a Record must keep its address while it
// lives; the map holds it by unique_ptr. shape is declared before object and therefore outlives
// it.
struct Record {
  ColliderId id = kNoCollider;
  ColliderSettings settings;
  std::unique_ptr<bullet::BulletShape> shape;
  std::unique_ptr<btCollisionObject> object;
  bool inWorld = false;
  std::optional<bullet::BodyState> body;

  // Kinematic and disabled bodies fail this test. An enabled kinematic one that is not a trigger
  // still enters simulations as a mirror.
  bool simulated() const { return body && !body->settings.kinematic && settings.enabled; }
};

const Record* recordOf(const btCollisionObject* object) {
  return static_cast<const Record*>(object->getUserPointer());
}

bool finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool finite(const Pose& p) {
  const Quat& q = p.rotation;
  return finite(p.position) && finite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

int clampLayer(int layer) {
  return std::clamp(layer, 0, kLayerCount - 1);
}

// The query world only answers rays and contact tests; it never pairs objects up itself.
struct NoPairs : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override {
    return false;
  }
};

// Colliders that truly interpenetrate one object. Bullet reports near misses too, and the boxes
// around shapes overlap long before the shapes do; only a negative distance counts.
struct ContactCollector : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* self = nullptr;
  LayerMask layers = kAllLayers;
  bool triggers = true;
  std::vector<ColliderId> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Record* r = recordOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return r && ((layers >> r->settings.layer) & 1u) && (triggers || !r->settings.trigger);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() >= 0) return 0;
    // Bullet may report the pair in either order, so the side that is not self is the one found.
    const btCollisionObject* other =
        a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
    if (const Record* r = recordOf(other)) found.push_back(r->id);
    return 0;
  }
};

// The colliders whose bounding boxes a ray crosses; the shapes themselves are tested after.
struct RayCandidates : btBroadphaseRayCallback {
  LayerMask layers = kAllLayers;
  std::vector<const Record*> found;

  RayCandidates(const btVector3& from, const btVector3& to) {
    btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along would divide by zero; the huge value keeps the box
      // test finite there.
      m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // With dir of unit length this is the length of the segment, which bounds the walk.
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    const Record* r = recordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (r && ((layers >> r->settings.layer) & 1u)) found.push_back(r);
    return true;
  }
};

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  mutable btDbvtBroadphase broadphase;  // its ray walk is not const, but changes nothing
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  NoPairs noPairs;

  std::map<ColliderId, std::unique_ptr<Record>> colliders;
  ColliderId nextId = 1;
  bullet::LayerTable interacts;
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  std::map<FrameId, Pose> frames;
  std::map<FrameId, std::unique_ptr<bullet::BodySpace>> spaces;
  TriggerTracker triggers;

  Impl() {
    interacts.fill(kAllLayers);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&noPairs);
  }
  ~Impl() {
    // Spaces hold shapes owned by the records, so they go first. The objects are taken out of the
    // world because colliders is destroyed before world, whose own clean-up would otherwise touch
    // freed objects.
    spaces.clear();
    for (auto& [id, r] : colliders)
      detach(*r);
  }

  Record* find(ColliderId id) {
    auto it = colliders.find(id);
    return it == colliders.end() ? nullptr : it->second.get();
  }
  const Record* find(ColliderId id) const {
    auto it = colliders.find(id);
    return it == colliders.end() ? nullptr : it->second.get();
  }
  // A frame without an entry, kWorldFrame included, gives the identity pose, so bodies in world
  // space need no special case.
  Pose framePose(FrameId frame) const {
    auto it = frames.find(frame);
    return it == frames.end() ? Pose{} : it->second;
  }

  void attach(Record& r) {
    if (r.inWorld || !r.settings.enabled) return;
    // The transform is set first because adding the object computes its bounding box from it.
    r.object->setWorldTransform(toBt(r.settings.pose));
    world.addCollisionObject(r.object.get(), int(1u << r.settings.layer), -1);
    r.inWorld = true;
  }
  void detach(Record& r) {
    if (!r.inWorld) return;
    world.removeCollisionObject(r.object.get());
    r.inWorld = false;
  }
  void place(Record& r) {
    r.object->setWorldTransform(toBt(r.settings.pose));
    if (r.inWorld) world.updateSingleAabb(r.object.get());  // rays and tests read the AABB
  }
  // Simulations hold the shape: they let go of it before it changes or goes.
  void forgetInSpaces(ColliderId id) {
    for (auto& [key, space] : spaces)
      space->forget(id);
  }

  std::vector<RayHit> cast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) const;
  void simulate();
  std::vector<TriggerEvent> checkTriggers();
};

// --- Colliders

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

ColliderId PhysicsWorld::addCollider(const ColliderSettings& settings) {
  auto r = std::make_unique<Record>();
  // Counts up from 1, which leaves 0 for kNoCollider, a handle that find answers with null.
  r->id = impl_->nextId++;
  r->settings = settings;
  r->settings.layer = clampLayer(settings.layer);
  // A non-finite pose becomes the identity here, as there is no earlier pose to keep; setPose
  // keeps the previous one.
  if (!finite(r->settings.pose)) r->settings.pose = Pose{};
  r->shape = std::make_unique<bullet::BulletShape>(settings.shape);
  r->object = std::make_unique<btCollisionObject>();
  r->object->setCollisionShape(r->shape->get());
  r->object->setUserPointer(r.get());
  impl_->attach(*r);
  ColliderId id = r->id;
  impl_->colliders.emplace(id, std::move(r));
  return id;
}

void PhysicsWorld::removeCollider(ColliderId id) {
  Record* r = impl_->find(id);
  if (!r) return;
  // Erasing frees the shape and the Bullet object, so the simulations and the query world let go
  // of them first. The tracker forgets the id because checkTriggers looks up the record of each
  // event without a null check.
  impl_->forgetInSpaces(id);
  impl_->triggers.forget(id);
  impl_->detach(*r);
  impl_->colliders.erase(id);
}

bool PhysicsWorld::contains(ColliderId id) const {
  return impl_->find(id) != nullptr;
}

void PhysicsWorld::setPose(ColliderId id, const Pose& pose) {
  Record* r = impl_->find(id);
  if (!r) return;
  if (!finite(pose)) {
    log::warn("physics: ignored a non-finite pose for collider {}", id);
    return;
  }
  r->settings.pose = pose;
  // The local pose follows. In an unrotated frame at (10, 0, 0), a pose at (12, 0, 0) is stored as
  // (2, 0, 0); when setFrame later moves the frame to (15, 0, 0), a simulated body lands at (17,
  // 0, 0).
  if (r->body) r->body->local = impl_->framePose(r->body->settings.frame).inverse() * pose;
  impl_->place(*r);
}

Pose PhysicsWorld::pose(ColliderId id) const {
  const Record* r = impl_->find(id);
  return r ? r->settings.pose : Pose{};
}

void PhysicsWorld::setShape(ColliderId id, const Shape& shape) {
  Record* r = impl_->find(id);
  // An equal shape returns early, so a caller may pass the shape at each sync without rebuilding
  // it or disturbing the simulation.
  if (!r || r->settings.shape == shape) return;
  impl_->forgetInSpaces(id);
  bool wasIn = r->inWorld;
  impl_->detach(*r);
  r->settings.shape = shape;
  r->shape = std::make_unique<bullet::BulletShape>(shape);
  r->object->setCollisionShape(r->shape->get());
  if (wasIn) impl_->attach(*r);
}

void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
  Record* r = impl_->find(id);
  if (!r || r->settings.enabled == enabled) return;
  r->settings.enabled = enabled;
  if (enabled) {
    impl_->attach(*r);
  } else {
    impl_->detach(*r);
    impl_->triggers.forget(id);
    // Motion is cleared, so a body enabled again starts at rest unless it is given a velocity.
    if (r->body) r->body->velocity = r->body->angularVelocity = Vec3(0.0f);
  }
}

bool PhysicsWorld::enabled(ColliderId id) const {
  const Record* r = impl_->find(id);
  return r && r->settings.enabled;
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
  Record* r = impl_->find(id);
  layer = clampLayer(layer);
  if (!r || r->settings.layer == layer) return;
  bool wasIn = r->inWorld;
  // The layer is part of the broadphase group given at insertion, so changing it means taking the
  // object out and putting it back.
  impl_->detach(*r);
  r->settings.layer = layer;
  if (wasIn) impl_->attach(*r);
}

int PhysicsWorld::layer(ColliderId id) const {
  const Record* r = impl_->find(id);
  return r ? r->settings.layer : 0;
}

void PhysicsWorld::setTrigger(ColliderId id, bool trigger) {
  if (Record* r = impl_->find(id)) r->settings.trigger = trigger;
}

bool PhysicsWorld::isTrigger(ColliderId id) const {
  const Record* r = impl_->find(id);
  return r && r->settings.trigger;
}

std::uint64_t PhysicsWorld::userId(ColliderId id) const {
  const Record* r = impl_->find(id);
  return r ? r->settings.userId : 0;
}

void PhysicsWorld::setLayersInteract(int a, int b, bool interact) {
  a = clampLayer(a);
  b = clampLayer(b);
  // Both rows change so that the table stays symmetric: layers 3 and 5 touch bit 5 of row 3 and
  // bit 3 of row 5.
  auto set = [&](int row, int column) {
    if (interact) {
      impl_->interacts[row] |= 1u << column;
    } else {
      impl_->interacts[row] &= ~(1u << column);
    }
  };
  set(a, b);
  set(b, a);
  impl_->spaces.clear();  // their pairs were made under the old rule; bodies keep their motion
}

bool PhysicsWorld::layersInteract(int a, int b) const {
  return (impl_->interacts[clampLayer(a)] >> clampLayer(b)) & 1u;
}

void PhysicsWorld::setGravity(Vec3 gravity) {
  impl_->gravity = gravity;
}
Vec3 PhysicsWorld::gravity() const {
  return impl_->gravity;
}

// --- Queries

std::vector<RayHit> PhysicsWorld::Impl::cast(Vec3 origin, Vec3 direction, float maxDistance,
                                             LayerMask mask) const {
  float length = glm::length(direction);
  // Negated comparisons refuse a NaN length or distance along with zero and negative ones.
  if (!(length > 1e-12f) || !(maxDistance > 0) || !finite(origin)) return {};
  Vec3 d = direction / length;

  // The broadphase walks a finite segment: an endless ray is cut to the space that holds colliders.
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  // Clips the ray, one axis at a time, to the bounds widened by 1 on each side. With bounds of
  // -10..10 on x and an endless ray from x = -20 along +x, t0..t1 becomes 9..31.
  float t0 = 0, t1 = maxDistance;
  for (int i = 0; i < 3; ++i) {
    float a = lo[i] - 1, b = hi[i] + 1;
    if (std::abs(d[i]) < 1e-12f) {
      // With no movement along this axis, the ray either stays between the bounds or misses
      // everything.
      if (origin[i] < a || origin[i] > b) return {};
      continue;
    }
    float ta = (a - origin[i]) / d[i], tb = (b - origin[i]) / d[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
  }
  // An inverted range means the ray misses the bounds. Refusing very short ones also keeps
  // RayCandidates from normalising a segment of zero length.
  if (!(t1 - t0 > 1e-6f)) return {};

  RayCandidates candidates(toBt(origin + d * t0), toBt(origin + d * t1));
  candidates.layers = mask;
  broadphase.rayTest(toBt(origin + d * t0), toBt(origin + d * t1), candidates);

  std::vector<RayHit> hits;
  for (const Record* r : candidates.found) {
    // Shapes are tested in their own space. The cast starts at the true origin, not at t0, and a
    // pose has no scale, so h->distance is already the world distance from the origin.
    Pose back = r->settings.pose.inverse();
    Vec3 localOrigin = back.apply(origin);
    if (r->shape->holds(localOrigin)) continue;
    auto h = r->shape->cast(localOrigin, back.rotation * d, t1);
    if (!h) continue;
    RayHit hit;
    hit.collider = r->id;
    hit.userId = r->settings.userId;
    hit.distance = h->distance;
    hit.point = origin + d * h->distance;
    hit.normal = glm::normalize(r->settings.pose.rotation * h->normal);
    hits.push_back(hit);
  }
  std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
    // Equal distances fall back to the handle, so the order of hits does not depend on how the
    // broadphase was walked.
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
  });
  return hits;
}

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            LayerMask mask) const {
  std::vector<RayHit> hits = impl_->cast(origin, direction, maxDistance, mask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RayHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                             LayerMask mask) const {
  return impl_->cast(origin, direction, maxDistance, mask);
}

std::vector<ColliderId> PhysicsWorld::overlap(const Shape& shape, const Pose& pose, LayerMask mask,
                                              bool includeTriggers) const {
  bullet::BulletShape probeShape(shape);
  btCollisionObject probe;
  probe.setCollisionShape(probeShape.get());
  probe.setWorldTransform(toBt(pose));
  ContactCollector collector;
  collector.self = &probe;
  collector.layers = mask;
  collector.triggers = includeTriggers;
  impl_->world.contactTest(&probe, collector);
  std::vector<ColliderId> ids = std::move(collector.found);
  std::sort(ids.begin(), ids.end());
  // A collider is found once per penetrating contact point; the sort has brought the repeats
  // together for unique.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

// --- Rigid bodies

void PhysicsWorld::setBody(ColliderId id, const BodySettings& settings) {
  Record* r = impl_->find(id);
  if (!r) return;
  if (!r->body) {
    r->body.emplace();
    r->body->settings = settings;
    // A new body starts from wherever its collider is now, told in the frame's terms.
    r->body->local = impl_->framePose(settings.frame).inverse() * r->settings.pose;
    return;
  }
  bullet::BodyState& b = *r->body;
  if (settings.frame != b.settings.frame) {
    // Same place and the same motion as the world sees them, told in the new frame.
    Pose from = impl_->framePose(b.settings.frame), to = impl_->framePose(settings.frame);
    // Velocities are turned but not shifted. Going from the world into a frame turned 90 degrees
    // about z, (1, 0, 0) becomes (0, -1, 0).
    Quat turn = glm::conjugate(to.rotation) * from.rotation;
    b.local = to.inverse() * (from * b.local);
    b.velocity = turn * b.velocity;
    b.angularVelocity = turn * b.angularVelocity;
  }
  b.settings = settings;
}

void PhysicsWorld::removeBody(ColliderId id) {
  Record* r = impl_->find(id);
  if (!r || !r->body) return;
  impl_->forgetInSpaces(id);
  r->body.reset();
}

bool PhysicsWorld::hasBody(ColliderId id) const {
  const Record* r = impl_->find(id);
  return r && r->body;
}

BodySettings PhysicsWorld::bodySettings(ColliderId id) const {
  const Record* r = impl_->find(id);
  return r && r->body ? r->body->settings : BodySettings{};
}

void PhysicsWorld::setVelocity(ColliderId id, Vec3 velocity) {
  Record* r = impl_->find(id);
  if (!r || !r->body) return;
  // Stored along the frame's axes, without subtracting the frame's own motion; velocity() turns it
  // back the same way.
  r->body->velocity = glm::conjugate(impl_->framePose(r->body->settings.frame).rotation) * velocity;
}

Vec3 PhysicsWorld::velocity(ColliderId id) const {
  const Record* r = impl_->find(id);
  if (!r || !r->body) return Vec3(0.0f);
  return impl_->framePose(r->body->settings.frame).rotation * r->body->velocity;
}

void PhysicsWorld::setAngularVelocity(ColliderId id, Vec3 velocity) {
  Record* r = impl_->find(id);
  if (!r || !r->body) return;
  r->body->angularVelocity =
      glm::conjugate(impl_->framePose(r->body->settings.frame).rotation) * velocity;
}

Vec3 PhysicsWorld::angularVelocity(ColliderId id) const {
  const Record* r = impl_->find(id);
  if (!r || !r->body) return Vec3(0.0f);
  return impl_->framePose(r->body->settings.frame).rotation * r->body->angularVelocity;
}

void PhysicsWorld::setFrame(FrameId frame, const Pose& pose) {
  if (frame == kWorldFrame || !finite(pose)) return;
  impl_->frames[frame] = pose;
  for (auto& [id, r] : impl_->colliders) {
    // Bodies that are not kinematic ride along with their frame by keeping their local pose.
    // Kinematic ones stay where setPose put them.
    if (!r->body || r->body->settings.kinematic || r->body->settings.frame != frame) continue;
    r->settings.pose = pose * r->body->local;
    impl_->place(*r);
  }
}

// --- Stepping

void PhysicsWorld::Impl::simulate() {
  std::map<FrameId, std::vector<Record*>> byFrame;
  for (auto& [id, r] : colliders) {
    if (r->simulated()) byFrame[r->body->settings.frame].push_back(r.get());
  }
  std::erase_if(spaces, [&](const auto& s) { return !byFrame.count(s.first); });
  // A pose is kept while any body names its frame, even a kinematic or disabled one: without it
  // framePose would fall back to the identity and later conversions would use the wrong frame.
  std::erase_if(frames, [&](const auto& f) {
    return !byFrame.count(f.first) &&
           std::none_of(colliders.begin(), colliders.end(), [&](auto& c) {
             return c.second->body && c.second->body->settings.frame == f.first;
           });
  });

  // Frames run one after another in id order. Each writes its bodies' new poses to the records
  // before the next starts, so later frames mirror those bodies at their new places.
  for (auto& [frame, bodies] : byFrame) {
    auto& space = spaces[frame];
    if (!space) space = std::make_unique<bullet::BodySpace>(interacts);
    Pose f = framePose(frame);
    space->begin(f, gravity);
    for (Record* r : bodies)
      space->addBody(r->id, r->shape->get(), r->settings.layer, r->settings.trigger, *r->body);
    LayerMask reach = space->reach();
    for (auto& [id, r] : colliders) {
      const ColliderSettings& s = r->settings;
      // Enabled colliders that are not triggers enter as mirrors if their layer is in reach,
      // including kinematic bodies and those simulated in other frames. This frame's own simulated
      // bodies are skipped, having been added above.
      if (!s.enabled || s.trigger || !((reach >> s.layer) & 1u)) continue;
      if (r->simulated() && r->body->settings.frame == frame) continue;
      space->addMirror(id, r->shape->get(), s.layer, s.pose);
    }
    space->simulate(kStepSeconds, kSubsteps);
    for (Record* r : bodies) {
      // The simulation works on the body's local pose; the frame's pose turns the result back into
      // world terms for queries and write-back.
      r->settings.pose = f * r->body->local;
      place(*r);
    }
  }
}

std::vector<TriggerEvent> PhysicsWorld::Impl::checkTriggers() {
  std::vector<TriggerTracker::Pair> pairs;
  for (auto& [id, r] : colliders) {
    if (!r->settings.enabled || !r->settings.trigger) continue;
    ContactCollector collector;
    collector.self = r->object.get();
    collector.layers = interacts[r->settings.layer];
    // Only the trigger's side is asked and other triggers are left out, so pairs are listed
    // trigger first and two triggers make none.
    collector.triggers = false;
    world.contactTest(r->object.get(), collector);
    for (ColliderId other : collector.found)
      pairs.push_back({id, other});
  }
  std::vector<TriggerEvent> events = triggers.update(std::move(pairs));
  for (TriggerEvent& e : events) {
    e.triggerUser = find(e.trigger)->settings.userId;
    e.otherUser = find(e.other)->settings.userId;
  }
  return events;
}

std::vector<TriggerEvent> PhysicsWorld::step() {
  // Simulating first means triggers are tested at the poses the step ends with.
  impl_->simulate();
  return impl_->checkTriggers();
}

}  // namespace hf
