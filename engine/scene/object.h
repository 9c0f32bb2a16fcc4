#pragma once
// Object: a node of a scene, with a name, an active flag, a layer, a Transform and components.
// A parent owns its children; the runtime owns the roots. Destruction takes effect at the end of
// the frame; until then the object is still there, and its Refs still read it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ref.h"
#include "scene/component.h"
#include "scene/transform.h"

namespace hf {

class Runtime;
class Object;
void destroy(Object* object);
void destroy(Component* component);

class Object final : public Tracked {
 public:
  static constexpr const char* kTypeName = "Object";

  // Makes an active object under parent (or a root of the runtime's current scene).
  static Object* create(Runtime& runtime, std::string name, Object* parent = nullptr);
  ~Object() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // A word that game code looks objects up by ("Clear" marks an exit); empty unless set.
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  // "Root/Child/Grandchild", for messages.
  std::string path() const;
  std::string displayName() const override { return path(); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the object. Showing runs the enable hooks of every component that becomes
  // active (a parent shown again re-enables its children); hiding runs the disable hooks and
  // stops the sequences of the components that become inactive.
  void setActive(bool active);

  int layer() const { return layer_; }
  void setLayer(int layer, bool withChildren = false);

  Transform& transform() const { return *transform_; }
  Object* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  // Raises ScriptError when i is out of range.
  Object& child(std::size_t i) const;
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // Moves this object under a new parent (nullptr: a root), keeping its world placement unless
  // keepWorld is false.
  void setParent(Object* parent, bool keepWorld = true);
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  // A descendant by path ("Front/Door"); nullptr when missing.
  Object* find(std::string_view path) const;
  bool isChildOf(const Object& ancestor) const;

  template <class T>
  T* addComponent();
  // A component by registered type name; nullptr when the type is unknown.
  Component* addComponent(const std::string& typeName);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  // Kept across scene loads (a root only; a child's root is what is kept).
  void markPersistent();
  bool persistent() const { return persistent_; }
  bool destroying() const { return destroying_; }
  Runtime& runtime() const { return *runtime_; }

 private:
  friend class Runtime;
  friend class Component;
  friend void destroy(Object*);
  friend void destroy(Component*);
  Object(Runtime& runtime, std::string name);
  Component* attach(std::unique_ptr<Component> c);
  void refreshActive(bool parentActive);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const;

  Runtime* runtime_;
  std::string name_;
  std::string tag_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
  bool destroying_ = false;
};

// Destroys an object with its children, or one component, at the end of the frame.
void destroy(Object* object);
void destroy(Component* component);

// ---- templates -----------------------------------------------------------------------------

template <class T>
T* Object::addComponent() {
  return static_cast<T*>(attach(std::make_unique<T>()));
}

template <class T>
T* Object::getComponent() const {
  for (auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
void Object::collect(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  for (auto& child : children_)
    child->collect(out, includeInactive);
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collect(out, includeInactive);
  return out;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = getComponent<T>()) return t;
  for (auto& child : children_) {
    if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
T* Object::getComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_) {
    if (auto* t = o->getComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace hf
