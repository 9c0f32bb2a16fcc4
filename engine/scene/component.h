#pragma once
// Component: behaviour attached to an Object. Hooks are called by the frame loop:
//   awake     when its object is first active (inside the instantiation, fields already set)
//   onEnable  after awake, and each time it or its object becomes active again
//   start     once, after all creations and before its first update or draw
//   update, lateUpdate, fixedUpdate (50 Hz)   while it is enabled and its object active
//   onDisable on the change only;  onDestroy once, at the end of the frame of destroy()
// A disabled component on a shown object still gets touches and can start sequences.
#include <functional>
#include <string>

#include "core/ref.h"
#include "core/sequence.h"
#include "scene/fields.h"

namespace hf {

class Object;
class Transform;
class Runtime;
class Component;
void destroy(Component* component);

class Component : public Tracked {
 public:
  static constexpr const char* kTypeName = "Component";
  virtual const char* typeName() const { return kTypeName; }
  ~Component() override;

  Object& object() const { return *object_; }
  Transform& transform() const;
  Runtime& runtime() const;
  std::string displayName() const override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Scene fields: see fields.h.
  virtual void describe(Fields& f) {}

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Physics: `other` is the other object's collider component.
  virtual void onTriggerEnter(Component& other) {}
  virtual void onTriggerStay(Component& other) {}
  virtual void onTriggerExit(Component& other) {}
  // The application lost (true) or regained (false) focus.
  virtual void onApplicationPause(bool paused) {}

  // Starts a sequence owned by this component: it runs at once up to its first wait, and stops for
  // good when this component's object is hidden or destroyed. Refused (with an error in the log)
  // while the object is inactive.
  SequenceHandle startSequence(Sequence sequence);
  // Stops every sequence this component started.
  void stopSequences();

  // Calls fn after delay seconds of scaled time, under a name. Outlives hiding, not destruction.
  void invoke(const std::string& name, double delay, std::function<void()> fn);
  bool isInvoking(const std::string& name) const;
  bool isInvoking() const;
  // Cancels the pending calls of that name, or all of this component's when name is empty.
  void cancelInvoke(const std::string& name = {});

  template <class T>
  T* getComponent() const;

  // Called through a name bound in data (an event binding); false when the method is unknown.
  bool callMethod(const std::string& name, const std::string& argument);

  std::uint64_t ownerKey() const { return (std::uint64_t(slot()) << 32) | generation(); }

 private:
  friend class Object;
  friend class Runtime;
  friend void destroy(Component*);
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledHookRan_ = false;  // onEnable ran and onDisable has not
  bool destroying_ = false;
};

// Declares a component type: HF_COMPONENT(TitleCtrl) inside the class.
#define HF_COMPONENT(T)                        \
 public:                                       \
  static constexpr const char* kTypeName = #T; \
  const char* typeName() const override {      \
    return kTypeName;                          \
  }                                            \
                                               \
 private:

// Makes a component type known to templates: HF_REGISTER_COMPONENT(TitleCtrl) in its .cpp file.
#define HF_REGISTER_COMPONENT(T)                        \
  [[maybe_unused]] static const bool hfRegistered_##T = \
      ::hf::componentTypes().add(#T, []() -> ::hf::Component* { return new T(); })

class ComponentTypes {
 public:
  using Factory = Component* (*)();
  bool add(const std::string& name, Factory factory);
  // nullptr when the name is unknown.
  Component* create(const std::string& name) const;
  bool known(const std::string& name) const;
  std::vector<std::string> names() const;
};
ComponentTypes& componentTypes();

}  // namespace hf

// getComponent needs the whole Object.
#include "scene/object.h"  // IWYU pragma: keep
