#pragma once
// Field declarations. A component lists its scene fields once, in describe(), and that one list
// serves loading from templates, copying objects and checking data:
//
//   void describe(Fields& f) override {
//     f("anim_title", anim_title);
//     f("obj_touchScreen", obj_touchScreen, Fields::required);
//     f.method("Cilck_Screen", [this] { Cilck_Screen(); });
//   }
//
// Supported: bool, integers, enums (as integers), float, double, std::string, Vec2/3/4, Color,
// Quat (Euler degrees in data), data trees (nlohmann::ordered_json), Ref<T> of any object or
// component type, asset handles, event bindings, nested structs with their own describe(Fields&),
// and std::vector of any of these.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/math.h"
#include "core/ref.h"

namespace hf {

class Object;
class Component;

// A reference field with its type erased: reads the target and sets one if its type fits.
struct RefSlot {
  std::function<Tracked*()> get;
  std::function<bool(Tracked*)> set;  // false when the target has the wrong type
  bool wantsObject = false;           // Ref<Object>: data names an object, not a component
  const char* typeName = "";
};

// A resource loaded by path; the path is what data holds. See resources.h.
struct AssetSlot {
  std::string* path;
  std::function<void()> reload;  // loads the asset for the current path
};

// A list field with its element type erased.
struct ListSlot {
  std::function<std::size_t()> size;
  std::function<void(std::size_t)> resize;
  std::function<void(class Fields&, std::size_t)> element;  // describes element i as field "[i]"
};

// A nested struct field.
struct StructSlot {
  std::function<void(class Fields&)> describe;
};

// One call of an event binding: a component's method by name, with an optional fixed argument.
struct EventCall {
  Ref<Component> target;
  std::string method;
  std::string argument;  // text of a fixed argument, empty for none or for the event's own value
  void describe(Fields& f);
};

// A list of calls bound in data, like a button's click: invoke() calls each in order.
struct EventBinding {
  std::vector<EventCall> calls;
  std::vector<std::function<void(const std::string&)>> listeners;  // added by code
  // Calls every bound method and listener with the event's value (empty for none).
  void invoke(const std::string& value = {});
  void addListener(std::function<void(const std::string&)> fn) {
    listeners.push_back(std::move(fn));
  }
  void describe(Fields& f);
};

class Fields {
 public:
  enum Flags : unsigned { none = 0, required = 1 };
  virtual ~Fields() = default;

  virtual void value(const char* name, bool& v, unsigned flags) = 0;
  virtual void value(const char* name, std::int64_t& v, unsigned flags) = 0;
  virtual void value(const char* name, double& v, unsigned flags) = 0;
  virtual void value(const char* name, std::string& v, unsigned flags) = 0;
  virtual void value(const char* name, Vec4& v, int components, unsigned flags) = 0;
  virtual void value(const char* name, Quat& v, unsigned flags) = 0;
  virtual void reference(const char* name, RefSlot slot, unsigned flags) = 0;
  virtual void asset(const char* name, AssetSlot slot, unsigned flags) = 0;
  virtual void list(const char* name, ListSlot slot, unsigned flags) = 0;
  virtual void structure(const char* name, StructSlot slot, unsigned flags) = 0;
  // A value kept as data, for components that read a tree of their own (a shape, a clip).
  virtual void data(const char* name, nlohmann::ordered_json& v, unsigned flags) = 0;
  // A method that data may bind events to. Only some visitors care.
  virtual void method(const char* name, std::function<void(const std::string&)> fn) {}
  void method(const char* name, std::function<void()> fn) {
    method(name, std::function<void(const std::string&)>([fn](const std::string&) { fn(); }));
  }

  template <class T>
  void operator()(const char* name, T& v, unsigned flags = none);
};

// ---- dispatch ------------------------------------------------------------------------------

template <class T>
concept Describable = requires(T& t, Fields& f) { t.describe(f); };

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};

template <class T>
concept AssetHandle = requires(T& t) {
  { t.path } -> std::convertible_to<std::string>;
  t.reload();
};

template <class T>
void Fields::operator()(const char* name, T& v, unsigned flags) {
  if constexpr (std::is_same_v<T, bool>) {
    value(name, v, flags);
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    std::int64_t i = static_cast<std::int64_t>(v);
    value(name, i, flags);
    v = static_cast<T>(i);
  } else if constexpr (std::is_floating_point_v<T>) {
    double d = v;
    value(name, d, flags);
    v = static_cast<T>(d);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value(name, v, flags);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    Vec4 w(v, 0, 0);
    value(name, w, 2, flags);
    v = Vec2(w);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    Vec4 w(v, 0);
    value(name, w, 3, flags);
    v = Vec3(w);
  } else if constexpr (std::is_same_v<T, Vec4>) {
    value(name, v, 4, flags);
  } else if constexpr (std::is_same_v<T, Color>) {
    Vec4 w = v.vec();
    value(name, w, -4, flags);  // -4: a colour, which data may also give as "#rrggbb"
    v = Color::fromVec(w);
  } else if constexpr (std::is_same_v<T, Quat>) {
    value(name, v, flags);
  } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
    data(name, v, flags);
  } else if constexpr (IsRef<T>::value) {
    using Target = typename IsRef<T>::Target;
    RefSlot slot;
    slot.get = [&v]() -> Tracked* { return v.get(); };
    slot.set = [&v](Tracked* t) {
      if (!t) {
        v.reset();
        return true;
      }
      auto* typed = dynamic_cast<Target*>(t);
      if (!typed) return false;
      v = Ref<Target>(typed);
      return true;
    };
    slot.wantsObject = std::is_same_v<Target, Object>;
    slot.typeName = Target::kTypeName;
    reference(name, std::move(slot), flags);
  } else if constexpr (AssetHandle<T>) {
    asset(name, AssetSlot{&v.path, [&v] { v.reload(); }}, flags);
  } else if constexpr (IsVector<T>::value) {
    ListSlot slot;
    slot.size = [&v] { return v.size(); };
    slot.resize = [&v](std::size_t n) { v.resize(n); };
    slot.element = [&v](Fields& f, std::size_t i) { f("[]", v[i]); };
    list(name, std::move(slot), flags);
  } else if constexpr (Describable<T>) {
    structure(name, StructSlot{[&v](Fields& f) { v.describe(f); }}, flags);
  } else {
    static_assert(sizeof(T) == 0, "this field type cannot be declared");
  }
}

}  // namespace hf
