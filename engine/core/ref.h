#pragma once
// Generation-checked references. Every scene object and component is a Tracked, with a slot in one
// registry; a Ref<T> names the slot and its generation and reads empty once the target is
// destroyed, so a reference never dangles. Dereferencing an empty Ref raises ScriptError, which
// ends the callback or sequence that did it.
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/error.h"

namespace hf {

class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }
  // A name for messages: the object's path, or the component's type and its object's path.
  virtual std::string displayName() const { return "object"; }

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
};

namespace detail {
Tracked* lookup(std::uint32_t slot, std::uint32_t generation);
}

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      slot_ = target->slot();
      generation_ = target->generation();
    }
  }
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The target, or nullptr once it is destroyed (or when the Ref was never set).
  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(detail::lookup(slot_, generation_));
  }
  // The target; raises ScriptError when it is empty.
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  void reset() { slot_ = generation_ = 0; }
  // True when this was set to something at some time, even if it has since been destroyed.
  bool wasSet() const { return generation_ != 0; }

 private:
  T* checked() const {
    T* p = get();
    if (!p) throw ScriptError(wasSet() ? "use of a destroyed object" : "use of an empty reference");
    return p;
  }
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// Down-cast of a reference; empty when the target is not a U.
template <class U, class T>
Ref<U> ref_cast(const Ref<T>& r) {
  return Ref<U>(dynamic_cast<U*>(r.get()));
}

}  // namespace hf
