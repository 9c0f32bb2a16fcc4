/*
 * Keeps an object's local position, rotation and scale and derives its world matrix on demand.
 * Setters mark the whole subtree dirty and stamp it from a process-wide counter; localToWorld then
 * rebuilds a dirty matrix from its parent's, recursing upwards as needed. World setters convert to
 * the parent's space and go through the local ones.
 */
#include "scene/transform.h"

#include <atomic>

#include "scene/object.h"

namespace hf {
namespace {
std::uint64_t changes = 1;
}

std::uint64_t Transform::changeCount() {
  return changes;
}

// Descends even when already dirty, since changedSince needs a fresh stamp on each descendant.
void Transform::markDirty() {
  dirty_ = true;
  worldStamp_ = ++changes;
  for (auto& child : object().children())
    child->transform().markDirty();
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  markDirty();
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = glm::normalize(q);
  markDirty();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  markDirty();
}

const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    Mat4 local = compose(localPosition_, localRotation_, localScale_);
    Object* parent = object().parent();
    world_ = parent ? parent->transform().localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

Quat Transform::rotation() const {
  Object* parent = object().parent();
  return parent ? parent->transform().rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
  const Mat4& m = localToWorld();
  // Column lengths lose the sign: a scale of -2 reads back as 2.
  return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

void Transform::setPosition(Vec3 world) {
  Object* parent = object().parent();
  setLocalPosition(parent ? parent->transform().inverseTransformPoint(world) : world);
}

void Transform::setRotation(Quat world) {
  Object* parent = object().parent();
  setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * world : world);
}

void Transform::rotate(Vec3 degrees, bool worldSpace) {
  Quat q = eulerToQuat(degrees);
  if (worldSpace) {
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    setRotation(q * rotation());
  } else {
    setLocalRotation(localRotation_ * q);
  }
}

void Transform::translate(Vec3 delta, bool worldSpace) {
  if (worldSpace) {
    setPosition(position() + delta);
  } else {
    // The delta follows the local rotation but not the scale: with scale 2, moving by 1 still adds
    // 1 in parent units.
    setLocalPosition(localPosition_ + localRotation_ * delta);
  }
}

void Transform::describe(Fields& f) {
  // Only what a visitor changed is written back, so writing or inspecting fields never turns a
  // live rotation into its rounded Euler read-back.
  Vec3 euler = quatToEuler(localRotation_);
  Vec3 p = localPosition_, e = euler, s = localScale_;
  f("position", p);
  f("rotation", e);
  f("scale", s);
  if (p != localPosition_) setLocalPosition(p);
  if (s != localScale_) setLocalScale(s);
  if (e != euler) setLocalRotation(eulerToQuat(e));
}

}  // namespace hf
