/*
 * Runs a component's enable hooks, sequences and delayed calls, and lets data create components
 * and call their methods by name. Enable state lives in flags that setEnabled() checks before it
 * runs a hook, while sequences and delayed calls are held by the runtime and tied back to their
 * owner. An event binding goes through callMethod(), which runs the component's describe() with a
 * visitor that picks out the method of the wanted name.
 */
#include "scene/component.h"

#include <map>

#include "core/log.h"
#include "scene/object.h"
#include "scene/runtime.h"

namespace hf {

Component::~Component() = default;

Transform& Component::transform() const {
  return object_->transform();
}

Runtime& Component::runtime() const {
  return object_->runtime();
}

std::string Component::displayName() const {
  return std::string(typeName()) + " on " + (object_ ? object_->path() : std::string("nothing"));
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // With its object inactive in the hierarchy only the flag changes and no hook runs; build() in
  // instantiate.cpp relies on this to set it before the fields are read.
  if (!object_ || !object_->activeInHierarchy() || destroying_) return;
  if (on) {
    // A component that has been disabled so far may not have woken yet, so awake comes before
    // onEnable.
    if (!awoken_) {
      awoken_ = true;
      guarded(typeName(), [&] { awake(); });
    }
    enabledHookRan_ = true;
    guarded(typeName(), [&] { onEnable(); });
  } else if (enabledHookRan_) {
    enabledHookRan_ = false;
    guarded(typeName(), [&] { onDisable(); });
  }
}

SequenceHandle Component::startSequence(Sequence sequence) {
  if (!object_->activeInHierarchy()) {
    log::error("{}: cannot start a sequence while its object is inactive", displayName());
    return {};
  }
  // The owner key joins slot and generation, and stopSequences() uses the same key to find what
  // was started here.
  return runtime().sequences().start(std::move(sequence), ownerKey(), displayName());
}

void Component::stopSequences() {
  runtime().sequences().stopOwner(ownerKey());
}

void Component::invoke(const std::string& name, double delay, std::function<void()> fn) {
  runtime().delayed_.push_back({Ref<Component>(this), name, delay, std::move(fn)});
}

bool Component::isInvoking(const std::string& name) const {
  for (auto& d : runtime().delayed_) {
    if (d.owner.get() == this && d.name == name && d.fn) return true;
  }
  return false;
}

bool Component::isInvoking() const {
  for (auto& d : runtime().delayed_) {
    if (d.owner.get() == this && d.fn) return true;
  }
  return false;
}

void Component::cancelInvoke(const std::string& name) {
  for (auto& d : runtime().delayed_) {
    // Emptied, not erased: the list keeps its length and order, and isInvoking() skips entries
    // without a function.
    if (d.owner.get() == this && (name.empty() || d.name == name)) d.fn = nullptr;
  }
}

namespace {

// Collects the methods a component declares for event bindings.
class MethodFinder final : public Fields {
 public:
  explicit MethodFinder(const std::string& name) : name_(name) {}
  std::function<void(const std::string&)> found;

  void value(const char*, bool&, unsigned) override {}
  void value(const char*, std::int64_t&, unsigned) override {}
  void value(const char*, double&, unsigned) override {}
  void value(const char*, std::string&, unsigned) override {}
  void value(const char*, Vec4&, int, unsigned) override {}
  void value(const char*, Quat&, unsigned) override {}
  void reference(const char*, RefSlot, unsigned) override {}
  void asset(const char*, AssetSlot, unsigned) override {}
  void list(const char*, ListSlot, unsigned) override {}
  void structure(const char*, StructSlot, unsigned) override {}
  void data(const char*, nlohmann::ordered_json&, unsigned) override {}
  void method(const char* name, std::function<void(const std::string&)> fn) override {
    if (name_ == name) found = std::move(fn);
  }

 private:
  // A reference, so the string must outlive the finder, as it does in callMethod().
  const std::string& name_;
};

// A static inside a function is made on first use, so components registered during static
// initialisation in other source files find the map ready whatever the order.
std::map<std::string, ComponentTypes::Factory>& factories() {
  static std::map<std::string, ComponentTypes::Factory> f;
  return f;
}

}  // namespace

bool Component::callMethod(const std::string& name, const std::string& argument) {
  MethodFinder finder(name);
  describe(finder);
  if (!finder.found) return false;
  finder.found(argument);
  return true;
}

bool ComponentTypes::add(const std::string& name, Factory factory) {
  // A name added again replaces the earlier factory. The result is true so that
  // HF_REGISTER_COMPONENT can use the call to initialise a static.
  factories()[name] = factory;
  return true;
}

Component* ComponentTypes::create(const std::string& name) const {
  auto it = factories().find(name);
  return it == factories().end() ? nullptr : it->second();
}

bool ComponentTypes::known(const std::string& name) const {
  return factories().count(name) > 0;
}

std::vector<std::string> ComponentTypes::names() const {
  std::vector<std::string> out;
  for (auto& [name, f] : factories())
    out.push_back(name);
  return out;
}

ComponentTypes& componentTypes() {
  static ComponentTypes types;
  return types;
}

// ---- event bindings ------------------------------------------------------------------------

void EventCall::describe(Fields& f) {
  f("target", target, Fields::required);
  f("method", method, Fields::required);
  f("argument", argument);
}

void EventBinding::describe(Fields& f) {
  f("calls", calls);
}

void EventBinding::invoke(const std::string& value) {
  // Copies, since a call may change the binding it was called from.
  auto calls_ = calls;
  auto listeners_ = listeners;
  for (auto& call : calls_) {
    // Read at its turn, since an earlier call may have destroyed it.
    Component* target = call.target.get();
    if (!target) {
      log::error("event call of '{}' on a destroyed or missing object", call.method);
      continue;
    }
    // A fixed argument wins over the event's value: with value "5", an empty argument passes "5"
    // and an argument of "2" passes "2".
    const std::string& arg = call.argument.empty() ? value : call.argument;
    bool ok = true;
    guarded(call.method.c_str(), [&] { ok = target->callMethod(call.method, arg); });
    if (!ok) log::error("{} has no method '{}'", target->displayName(), call.method);
  }
  for (auto& fn : listeners_)
    guarded("event listener", [&] { fn(value); });
}

}  // namespace hf
