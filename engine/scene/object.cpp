/*
 * Keeps the tree of objects and runs component hooks as parts of it are shown, hidden or moved.
 * Each object is owned either by its parent's child list or by the runtime's roots, and moving it
 * hands that ownership over. An object is active when its own flag and its parent's state both
 * allow it; create(), setActive() and setParent() all end in refreshActive(), which carries a
 * change down the tree. Awake and enable hooks run on the spot, while start calls and destruction
 * are queued on the runtime.
 */
#include "scene/object.h"

#include <algorithm>

#include "core/log.h"
#include "scene/runtime.h"

namespace hf {

Object::Object(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {
  // The object is still inactive here, so attach() runs no hooks for the transform.
  transform_ = static_cast<Transform*>(attach(std::make_unique<Transform>()));
}

Object::~Object() {
  // Children and components go with their object; no hooks run here (destroy() ran them).
  children_.clear();
  components_.clear();
}

Object* Object::create(Runtime& runtime, std::string name, Object* parent) {
  // The constructor is private, so std::make_unique cannot call it.
  auto owned = std::unique_ptr<Object>(new Object(runtime, std::move(name)));
  Object* o = owned.get();
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    runtime.adopt(std::move(owned));
  }
  o->transform_->markDirty();
  // A new object starts with activeInHierarchy_ false. Under a shown parent, or as a root, this
  // turns it on; under a hidden parent it stays off until the parent is shown.
  o->refreshActive(parent ? parent->activeInHierarchy_ : true);
  return o;
}

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

Object& Object::child(std::size_t i) const {
  if (i >= children_.size()) {
    throw ScriptError(path() + " has no child " + std::to_string(i) + " (it has " +
                      std::to_string(children_.size()) + ")");
  }
  return *children_[i];
}

Component* Object::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  runtime_->live_.push_back(Ref<Component>(raw));
  // On an inactive object the hooks wait until refreshActive() first shows it.
  if (activeInHierarchy_ && raw != transform_) {
    // Set before the hook runs, so that a refreshActive() triggered from inside awake() does not
    // call it again.
    raw->awoken_ = true;
    guarded(raw->typeName(), [&] { raw->awake(); });
    if (raw->enabled_ && !raw->destroying_) {
      raw->enabledHookRan_ = true;
      guarded(raw->typeName(), [&] { raw->onEnable(); });
    }
    runtime_->pendingStarts_.push_back(Ref<Component>(raw));
  }
  return raw;
}

Component* Object::addComponent(const std::string& typeName) {
  Component* c = componentTypes().create(typeName);
  if (!c) return nullptr;
  return attach(std::unique_ptr<Component>(c));
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under a hidden parent the new flag is just remembered: the combined state stays false and no
  // hook runs until the parent is shown.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Brings activeInHierarchy in line with the parent's state and runs the hooks of every component
// whose state changes: awake the first time, then onEnable; onDisable (and its sequences stop)
// when hidden.
void Object::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Children depend on this object's combined state alone, so when it has not changed there is
  // nothing to pass down.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    // Loops by index because a hook may add a component, and the vector's growth would invalidate
    // iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c == transform_ || c->destroying_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        guarded(c->typeName(), [&] { c->awake(); });
        if (!c->started_) runtime_->pendingStarts_.push_back(Ref<Component>(c));
      }
      // awake() may have hidden the object or disabled the component, so both are read again.
      // enabledHookRan_ pairs the hooks: onDisable runs below just for components whose onEnable
      // was called.
      if (c->enabled_ && !c->enabledHookRan_ && activeInHierarchy_) {
        c->enabledHookRan_ = true;
        guarded(c->typeName(), [&] { c->onEnable(); });
      }
    }
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      c->stopSequences();
      if (c->enabledHookRan_) {
        c->enabledHookRan_ = false;
        guarded(c->typeName(), [&] { c->onDisable(); });
      }
    }
  }
  // A hook may have changed the state again; children follow what holds now.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->refreshActive(activeInHierarchy_);
  }
}

void Object::setLayer(int layer, bool withChildren) {
  layer_ = layer;
  if (withChildren) {
    for (auto& c : children_)
      c->setLayer(layer, true);
  }
}

void Object::setParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return;
  // A cycle would leave the objects owning each other, cut off from the roots. isChildOf() does
  // not count the object itself, hence the separate test.
  if (parent && (parent == this || parent->isChildOf(*this))) {
    throw ScriptError("cannot put " + path() + " under its own descendant");
  }
  // Must be read before the move, while the old parent chain still defines it.
  Mat4 world = transform_->localToWorld();
  std::unique_ptr<Object> owned = runtime_->detach(this);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(owned));
  } else {
    runtime_->adopt(std::move(owned));
  }
  if (keepWorld) {
    // Expresses the old world placement in the new parent's space: with an unrotated, unscaled
    // parent at x = 10 and the object at x = 12, the local x becomes 2. Without keepWorld the
    // local values stay and the object shifts with its new parent.
    Mat4 local = parent ? glm::inverse(parent->transform().localToWorld()) * world : world;
    Vec3 scale{glm::length(Vec3(local[0])), glm::length(Vec3(local[1])),
               glm::length(Vec3(local[2]))};
    // quat_cast expects axes of unit length, so the scale is divided out first: a column (0, 2, 0)
    // gives scale 2 and axis (0, 1, 0).
    Mat3 rot(Vec3(local[0]) / scale.x, Vec3(local[1]) / scale.y, Vec3(local[2]) / scale.z);
    transform_->localPosition_ = Vec3(local[3]);
    transform_->localRotation_ = glm::normalize(glm::quat_cast(rot));
    transform_->localScale_ = scale;
  }
  transform_->markDirty();
  // The new parent may be hidden or shown where the old one was not, so this can run enable or
  // disable hooks.
  refreshActive(parent ? parent->activeInHierarchy_ : true);
}

std::size_t Object::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : runtime_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return i;
  }
  return 0;
}

void Object::setSiblingIndex(std::size_t index) {
  auto& list = parent_ ? parent_->children_ : runtime_->roots_;
  std::size_t from = siblingIndex();
  // The index is the final position, counted with this object taken out. In A B C D, moving A to 2
  // leaves B C D and then gives B C A D; an index of 9 is cut to 3, the end.
  index = std::min(index, list.size() - 1);
  // Ownership is taken out first; erasing a slot that still held the object would delete it.
  auto owned = std::move(list[from]);
  list.erase(list.begin() + long(from));
  list.insert(list.begin() + long(index), std::move(owned));
}

// Takes one name per step: "Front/Door" finds Front among the children, then Door among Front's.
// Hidden objects are found too, and an empty path gives this object. Among siblings of the same
// name the first is taken, with no return to the others if the rest of the path fails there.
Object* Object::find(std::string_view path) const {
  const Object* o = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : o->children_) {
      if (c->name_ == head) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    o = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(o);
}

bool Object::isChildOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

void Object::markPersistent() {
  Object* root = this;
  while (root->parent_)
    root = root->parent_;
  root->persistent_ = true;
}

void destroy(Object* object) {
  if (!object || object->destroying_) return;
  // Set at once, so a second call before the queue is handled adds nothing.
  object->destroying_ = true;
  object->runtime().pendingDestroyObjects_.push_back(Ref<Object>(object));
}

void destroy(Component* component) {
  if (!component || component->destroying_) return;
  // The object keeps a raw pointer to its transform and uses it without a check, so the transform
  // must live as long as the object.
  if (component == &component->object().transform()) {
    log::error("{}: a transform goes only with its object", component->displayName());
    return;
  }
  // The component stays in its object's list for now; this flag keeps refreshActive() from waking
  // or enabling it in the meantime.
  component->destroying_ = true;
  component->runtime().pendingDestroyComponents_.push_back(Ref<Component>(component));
}

}  // namespace hf
