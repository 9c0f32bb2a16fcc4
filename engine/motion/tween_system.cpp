#include "motion/tween_system.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "motion/tween.h"
#include "scene/runtime.h"

namespace hf {
namespace {

struct Entry {
  Runtime* runtime;
  Tweener* tweener;
};

std::vector<Entry>& registry() {
  static auto* r = new std::vector<Entry>;  // never destroyed: runtimes may outlive statics
  return *r;
}

// Lives as long as the runtime's tween system, which the runtime owns.
struct RuntimeTweener {
  Runtime* runtime;
  Tweener tweener;
  explicit RuntimeTweener(Runtime* r) : runtime(r) { registry().push_back({r, &tweener}); }
  ~RuntimeTweener() {
    std::erase_if(registry(), [this](const Entry& e) { return e.tweener == &tweener; });
  }
};

[[maybe_unused]] const bool registered = Runtime::addSystemFactory([](Runtime& r) {
  auto owned = std::make_shared<RuntimeTweener>(&r);
  r.addSystem(Phase::tweens, "tweens", [owned](Runtime&) {
    const FrameTime& t = frameTime();
    owned->tweener.tick(t.delta, t.unscaledDelta);
  });
});

Tweener* find(Runtime* r) {
  for (const Entry& e : registry())
    if (e.runtime == r) return e.tweener;
  return nullptr;
}

}  // namespace

Tweener& tweenerOf(Runtime& runtime) {
  Tweener* t = find(&runtime);
  return t ? *t : Tweener::current();
}

namespace detail {
// Tweener::current() asks here first.
Tweener* runtimeTweener() {
  Runtime* r = Runtime::current();
  return r ? find(r) : nullptr;
}
}  // namespace detail

}  // namespace hf
