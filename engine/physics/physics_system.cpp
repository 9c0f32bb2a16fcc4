/*
 * Keeps a runtime's scene objects and its physics world in step. Components register through add,
 * which gives a collider its world handle; from then on syncTransforms copies scene changes into
 * the world and writeBack copies simulated poses out. A body remembers the local pose last
 * exchanged with the world, and a difference from it is how a move made by game code is told apart
 * from the simulation's own.
 */
#include "physics/physics_system.h"

#include <map>

#include "core/log.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "scene/object.h"
#include "scene/runtime.h"

namespace hf {
namespace {

std::map<const Runtime*, std::weak_ptr<PhysicsSystem>>& systems() {
  static std::map<const Runtime*, std::weak_ptr<PhysicsSystem>> s;
  return s;
}

// Every runtime gets its physics, stepped in the frame loop's fixed steps. The runtime's system
// list holds the only owning pointer, so the physics goes when the runtime does.
[[maybe_unused]] const bool registered = Runtime::addSystemFactory([](Runtime& runtime) {
  auto system = std::make_shared<PhysicsSystem>(runtime);
  systems()[&runtime] = system;
  runtime.addSystem(Phase::fixedStep, "physics", [system](Runtime&) { system->fixedStep(); });
});

// Slot goes in the upper 32 bits, generation in the lower: slot 3 with generation 2 gives
// 0x300000002.
FrameId frameOf(const Object& parent) {
  return (std::uint64_t(parent.slot()) << 32) | parent.generation();
}

// The first enabled collider in component order carries the object's body; further ones are placed
// from the transform by syncCollider.
Collider* enabledCollider(const Object& object) {
  for (auto& c : object.components()) {
    auto* collider = dynamic_cast<Collider*>(c.get());
    if (collider && collider->isActiveAndEnabled() && collider->id() != kNoCollider)
      return collider;
  }
  return nullptr;
}

using Hook = void (Component::*)(Component&);

void deliver(const Ref<Collider>& self, const Ref<Collider>& other, Hook hook, const char* name) {
  // Components first collected, since a call may add components; each call checks again that
  // both sides are still shown, since an earlier one may have hidden either.
  Collider* s = self.get();
  if (!s) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : s->object().components())
    targets.emplace_back(c.get());
  for (const Ref<Component>& target : targets) {
    Collider* a = self.get();
    Collider* b = other.get();
    Component* c = target.get();
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) return;
    // A component destroyed by an earlier call is skipped, whereas a hidden or destroyed side ends
    // the delivery.
    if (!c) continue;
    try {
      (c->*hook)(*b);
    } catch (const std::exception& e) {
      log::error("{}.{}: {}", c->displayName(), name, e.what());
    }
  }
}

}  // namespace

Pose placeOf(const Collider& collider) {
  const Transform& t = collider.transform();
  Quat rotation = t.rotation();
  return {t.position() + rotation * (t.lossyScale() * collider.center()), rotation};
}

PhysicsSystem::PhysicsSystem(Runtime& runtime) : runtime_(&runtime) {}

PhysicsSystem::~PhysicsSystem() {
  auto it = systems().find(runtime_);
  // The last shared_ptr is gone by now, so this system's own entry has expired. A live entry under
  // the same key belongs to another system, such as that of a new runtime at the same address, and
  // stays.
  if (it != systems().end() && it->second.expired()) systems().erase(it);
}

std::shared_ptr<PhysicsSystem> PhysicsSystem::of(Runtime& runtime) {
  auto it = systems().find(&runtime);
  return it == systems().end() ? nullptr : it->second.lock();
}

Collider* PhysicsSystem::collider(ColliderId id) const {
  auto it = colliders_.find(id);
  return it == colliders_.end() ? nullptr : it->second;
}

void PhysicsSystem::add(Collider& c) {
  ColliderSettings s;
  s.shape = c.worldShape(c.transform().lossyScale());
  s.pose = placeOf(c);
  s.layer = c.object().layer();
  s.trigger = c.isTrigger();
  s.userId = c.ownerKey();
  c.id_ = world_.addCollider(s);
  c.syncedAt_ = Transform::changeCount();
  c.dirty_ = false;
  colliders_[c.id_] = &c;
}

void PhysicsSystem::remove(Collider& c) {
  world_.removeCollider(c.id_);
  colliders_.erase(c.id_);
  c.id_ = kNoCollider;
}

void PhysicsSystem::add(Rigidbody& body) {
  body.order_ = nextOrder_++;
  bodies_[body.order_] = &body;
}

void PhysicsSystem::remove(Rigidbody& body) {
  world_.removeBody(body.body_);
  bodies_.erase(body.order_);
}

void PhysicsSystem::syncTransforms() {
  // Bodies go first: syncCollider asks the world whether a collider has a simulated body, and
  // syncBody is what sets that up.
  for (auto& [order, body] : bodies_)
    syncBody(*body);
  for (auto& [id, c] : colliders_)
    syncCollider(*c);
}

void PhysicsSystem::syncCollider(Collider& c) {
  if (!c.isActiveAndEnabled()) return;
  // Passed on before the early return below, so a new layer or trigger flag arrives even when
  // neither dirty_ nor the transform shows a change.
  world_.setLayer(c.id_, c.object().layer());
  world_.setTrigger(c.id_, c.isTrigger());
  const Transform& t = c.transform();
  if (!c.dirty_ && !t.changedSince(c.syncedAt_)) return;
  world_.setShape(c.id_, c.worldShape(t.lossyScale()));
  // A simulated body's collider is where the simulation put it, unless code moved its object
  // (see syncBody).
  bool simulated = world_.hasBody(c.id_) && !world_.bodySettings(c.id_).kinematic;
  if (!simulated) world_.setPose(c.id_, placeOf(c));
  c.dirty_ = false;
  c.syncedAt_ = Transform::changeCount();
}

void PhysicsSystem::syncBody(Rigidbody& body) {
  if (!body.isActiveAndEnabled()) return;
  Collider* c = enabledCollider(body.object());
  ColliderId id = c ? c->id() : kNoCollider;
  // A different handle means the body is built anew. Dropping the old one does nothing if its
  // collider is already gone, and without an enabled collider the body stays out of the world.
  bool fresh = id != body.body_;
  if (fresh) {
    world_.removeBody(body.body_);
    body.body_ = id;
  }
  if (!c) return;

  BodySettings settings = body.settings_;
  if (Object* parent = body.object().parent()) {
    settings.frame = frameOf(*parent);
    // The frame's pose goes in before setBody, which would convert with an identity pose for a
    // frame it does not know.
    world_.setFrame(settings.frame,
                    {parent->transform().position(), parent->transform().rotation()});
  }
  world_.setBody(id, settings);
  Transform& t = body.transform();
  if (fresh) {
    world_.setVelocity(id, body.pendingVelocity_);
    world_.setAngularVelocity(id, body.pendingAngular_);
    body.pendingVelocity_ = body.pendingAngular_ = Vec3(0.0f);
  }
  // Local values are compared, so a parent's move does not count as a move of the body; setFrame
  // has already carried it along.
  if (fresh || t.localPosition() != body.writtenPosition_ ||
      t.localRotation() != body.writtenRotation_) {
    world_.setPose(id, placeOf(*c));  // put there by code, or new
    body.writtenPosition_ = t.localPosition();
    body.writtenRotation_ = t.localRotation();
  }
}

void PhysicsSystem::writeBack(Rigidbody& body) {
  if (!body.body_ || !body.isActiveAndEnabled() || body.settings_.kinematic) return;
  Collider* c = collider(body.body_);
  if (!c || !c->isActiveAndEnabled()) return;
  Pose p = world_.pose(body.body_);
  Transform& t = body.transform();
  t.setRotation(p.rotation);
  // Undoes placeOf: unrotated, with scale 2 and center (0, 1, 0), a collider at (0, 5, 0) puts its
  // object at (0, 3, 0).
  t.setPosition(p.position - p.rotation * (t.lossyScale() * c->center()));
  body.writtenPosition_ = t.localPosition();
  body.writtenRotation_ = t.localRotation();
}

void PhysicsSystem::dispatch(const std::vector<TriggerEvent>& events) {
  for (const TriggerEvent& e : events) {
    // Looked up event by event, so a collider removed during an earlier call yields null and
    // deliver drops the pair.
    Ref<Collider> trigger(collider(e.trigger)), other(collider(e.other));
    switch (e.kind) {
      case TriggerEvent::Kind::enter:
        deliver(trigger, other, &Component::onTriggerEnter, "onTriggerEnter");
        deliver(other, trigger, &Component::onTriggerEnter, "onTriggerEnter");
        break;
      case TriggerEvent::Kind::stay:
        deliver(trigger, other, &Component::onTriggerStay, "onTriggerStay");
        deliver(other, trigger, &Component::onTriggerStay, "onTriggerStay");
        break;
      case TriggerEvent::Kind::exit:
        deliver(trigger, other, &Component::onTriggerExit, "onTriggerExit");
        deliver(other, trigger, &Component::onTriggerExit, "onTriggerExit");
        break;
    }
  }
}

void PhysicsSystem::fixedStep() {
  syncTransforms();
  std::vector<TriggerEvent> events = world_.step();
  for (auto& [order, body] : bodies_)
    writeBack(*body);
  // Comes after the loop over bodies_, since these calls may add or remove bodies.
  dispatch(events);
}

}  // namespace hf
