/*
 * Drives a running game one frame at a time: systems registered per phase and the component hooks
 * run in a fixed order, while destroy requests and scene loads wait in pending fields until the
 * frame's end. processDestroys works off the destroy lists, and finishSceneLoad uses it to clear
 * the old roots before it builds the new ones. The current runtime is a thread-local pointer that
 * each runtime saves and restores, so runtimes on one thread must be destroyed in the reverse
 * order of making.
 */
#include "scene/runtime.h"

#include <algorithm>
#include <future>

#include "core/log.h"
#include "scene/template.h"

namespace hf {
namespace {

thread_local Runtime* currentRuntime = nullptr;

// A function-local static is built on the first call, so a factory registered from another file's
// static initialiser finds the list ready whatever order the files initialise in.
std::vector<std::function<void(Runtime&)>>& systemFactories() {
  static std::vector<std::function<void(Runtime&)>> f;
  return f;
}

}  // namespace

struct SceneLoadWork {
  std::future<std::shared_ptr<const Template>> future;
};

Runtime::Runtime() {
  previous_ = currentRuntime;
  currentRuntime = this;
  for (auto& factory : systemFactories())
    factory(*this);
}

Runtime::~Runtime() {
  sequences_.stopAll();
  // Tear down without hooks: the game is over.
  roots_.clear();
  // Popped from the back because a service's constructor may ask for another service, which is
  // then stored first and must outlive it.
  while (!services_.empty())
    services_.pop_back();
  currentRuntime = previous_;
}

Runtime* Runtime::current() {
  return currentRuntime;
}

bool Runtime::addSystemFactory(std::function<void(Runtime&)> factory) {
  systemFactories().push_back(std::move(factory));
  return true;
}

void Runtime::addSystem(Phase phase, std::string name, std::function<void(Runtime&)> fn,
                        int order) {
  auto& list = systems_[int(phase)];
  // upper_bound lands after equal orders: with -100, 0, 0 in the list, a new 0 goes last and a new
  // -100 goes second.
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](int o, const System& s) { return o < s.order; });
  list.insert(at, {std::move(name), std::move(fn), order});
}

void Runtime::runSystems(Phase phase) {
  auto& list = systems_[int(phase)];
  for (std::size_t i = 0; i < list.size(); ++i) {
    guarded(list[i].name.c_str(), [&] { list[i].fn(*this); });
  }
}

void Runtime::forEachActive(void (Component::*hook)(), const char* hookName) {
  // Components added during the pass wait for the next frame.
  std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i].get();
    if (!c || c->destroying_ || !c->started_ || !c->isActiveAndEnabled()) continue;
    try {
      (c->*hook)();
    } catch (const std::exception& e) {
      log::error("{}.{}: {}", c->displayName(), hookName, e.what());
    }
  }
}

void Runtime::runPendingStarts() {
  // A start may create objects whose starts join the list; they run in this same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].get();
    if (!c || c->started_ || c->destroying_) continue;
    // Set before the call, so a start that throws is not tried again and a second entry for the
    // same component is skipped.
    c->started_ = true;
    try {
      c->start();
    } catch (const std::exception& e) {
      log::error("{}.start: {}", c->displayName(), e.what());
    }
  }
  pendingStarts_.clear();
}

void Runtime::tickDelayedCalls(double dt) {
  std::size_t n = delayed_.size();
  for (std::size_t i = 0; i < n && i < delayed_.size(); ++i) {
    auto& d = delayed_[i];
    if (!d.fn) continue;
    if (!d.owner) {
      d.fn = nullptr;
      continue;
    }
    d.remaining -= dt;
    // The tolerance absorbs rounding: a delay of 1 counted down by ten steps of 0.1 can leave
    // about 1e-16, which would cost another frame.
    if (d.remaining > 1e-6) continue;
    // The function and the name leave the list before the call, because a call that adds another
    // may reallocate delayed_ and leave d dangling. Clearing d.fn marks the entry for the erase
    // below.
    auto fn = std::move(d.fn);
    d.fn = nullptr;
    std::string where = d.name;
    guarded(where.c_str(), fn);
  }
  std::erase_if(delayed_, [](const DelayedCall& d) { return !d.fn; });
}

void Runtime::frame(double dt) {
  Runtime* previous = currentRuntime;
  currentRuntime = this;
  FrameTime& t = frameTime();
  t.unscaledDelta = std::clamp(dt, 0.0, t.maxDelta);
  t.delta = t.unscaledDelta * t.scale;
  t.unscaledTime += t.unscaledDelta;
  t.time += t.delta;
  ++t.frame;
  sequences_.beginFrame();

  fixedAccumulator_ += t.delta;
  // With deltas of 0.05, the first frame runs two steps and keeps 0.01, and the next has 0.06 and
  // runs three. The 1e-9 lets a step run when rounding leaves the sum a hair short.
  while (fixedAccumulator_ >= kFixedStep - 1e-9) {
    fixedAccumulator_ -= kFixedStep;
    forEachActive(&Component::fixedUpdate, "fixedUpdate");
    runSystems(Phase::fixedStep);
  }
  runSystems(Phase::input);
  runPendingStarts();
  forEachActive(&Component::update, "update");
  runSystems(Phase::update);
  sequences_.tick(t.delta);
  tickDelayedCalls(t.delta);
  runSystems(Phase::tweens);
  forEachActive(&Component::lateUpdate, "lateUpdate");
  runSystems(Phase::lateUpdate);
  runPendingStarts();
  runSystems(Phase::draw);
  runSystems(Phase::endOfFrame);
  processDestroys();
  finishSceneLoad();
  currentRuntime = previous;
}

// ---- destruction ---------------------------------------------------------------------------

namespace {

// Calls no onDestroy: it stops the sequences and delayed calls of the subtree, children first,
// before destroyNow runs the onDestroy hooks.
void runDestroyHooks(Object& o) {
  for (auto& child : o.children())
    runDestroyHooks(*child);
  for (auto& up : o.components()) {
    Component* c = up.get();
    c->stopSequences();
    c->cancelInvoke();
  }
}

}  // namespace

void Runtime::destroyNow(Object* object) {
  // Hide first (disable hooks, sequences stop), then the destroy hooks, then free.
  object->destroying_ = true;
  if (object->activeInHierarchy_) {
    object->activeSelf_ = false;
    object->refreshActive(false);
  }
  runDestroyHooks(*object);
  std::vector<Component*> all;
  object->collect(all, true);
  for (Component* c : all) {
    // onDestroy pairs with awake, so a component that never awoke gets none. The subtree is freed
    // after this loop, so a hook can still reach the rest of it.
    if (c->awoken_) guarded(c->typeName(), [&] { c->onDestroy(); });
  }
  std::unique_ptr<Object> owned = detach(object);
  owned.reset();
}

void Runtime::processDestroys() {
  // Destroy hooks may destroy more; keep going until the lists are empty.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    // Taking the list first lets hooks queue more destroys without disturbing this loop; the outer
    // loop picks them up.
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      Object& o = c->object();
      c->stopSequences();
      c->cancelInvoke();
      if (c->enabledHookRan_) {
        c->enabledHookRan_ = false;
        guarded(c->typeName(), [&] { c->onDisable(); });
      }
      if (c->awoken_) guarded(c->typeName(), [&] { c->onDestroy(); });
      std::erase_if(o.components_,
                    [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& ref : objects) {
      if (Object* o = ref.get()) destroyNow(o);
    }
  }
  std::erase_if(live_, [](const Ref<Component>& r) { return !r; });
}

std::size_t Runtime::objectCount() const {
  std::size_t n = 0;
  std::vector<const Object*> stack;
  for (auto& r : roots_)
    stack.push_back(r.get());
  while (!stack.empty()) {
    const Object* o = stack.back();
    stack.pop_back();
    ++n;
    for (auto& c : o->children())
      stack.push_back(c.get());
  }
  return n;
}

void Runtime::adopt(std::unique_ptr<Object> root) {
  roots_.push_back(std::move(root));
}

std::unique_ptr<Object> Runtime::detach(Object* object) {
  auto& list = object->parent_ ? object->parent_->children_ : roots_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == object) {
      std::unique_ptr<Object> owned = std::move(*it);
      list.erase(it);
      object->parent_ = nullptr;
      return owned;
    }
  }
  throw ScriptError("object " + object->path() + " is not where its parent says");
}

Object* Runtime::find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != head || r->destroying()) continue;
    if (slash == std::string_view::npos) return r.get();
    // Root names may repeat: for "Canvas/Popup", a Canvas without a Popup is passed over and the
    // next one is tried.
    if (Object* o = r->find(path.substr(slash + 1))) return o;
  }
  return nullptr;
}

void Runtime::broadcastPause(bool paused) {
  std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i].get();
    if (c && c->isActiveAndEnabled()) {
      guarded(c->typeName(), [&] { c->onApplicationPause(paused); });
    }
  }
}

// ---- scenes --------------------------------------------------------------------------------

void Runtime::loadScene(const std::string& name) {
  pendingScene_ = name;
}

std::shared_ptr<SceneLoad> Runtime::loadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  load->work_ = std::make_shared<SceneLoadWork>();
  std::string path = "scenes/" + name;
  // A template that loads lands in the shared cache, where finishSceneLoad finds it. Failures are
  // not cached, so the errors dropped here turn up again there and are logged.
  load->work_->future = std::async(std::launch::async, [path] {
    std::vector<TemplateError> errors;
    return templates().load(path, &errors);
  });
  pendingAsync_ = load;
  return load;
}

void Runtime::finishSceneLoad() {
  std::string name;
  if (pendingAsync_) {
    // The template is read on a worker while the bar moves a fixed step a frame; at the end the
    // frame waits for the worker, so a run on a stepped clock switches at the same frame every
    // time.
    pendingAsync_->progress_ = std::min(0.9f, pendingAsync_->progress_ + kAsyncStep);
    // From 0 in steps of 0.1, this is reached in the ninth frame.
    if (pendingAsync_->progress_ >= 0.9f) {
      pendingAsync_->work_->future.wait();
      name = pendingAsync_->name_;
    } else if (pendingScene_.empty()) {
      return;
    }
  }
  if (!pendingScene_.empty()) name = pendingScene_;
  if (name.empty()) return;
  // Cleared before any hook runs, so a loadScene call from an onDestroy or awake stays queued for
  // the next frame.
  pendingScene_.clear();
  auto async = std::move(pendingAsync_);
  pendingAsync_.reset();

  // Everything that is not persistent goes, with its hooks, before the new scene's objects wake.
  for (auto& r : roots_) {
    if (!r->persistent() && !r->destroying()) destroy(r.get());
  }
  processDestroys();
  std::vector<TemplateError> errors;
  auto tpl = templates().load("scenes/" + name, &errors);
  for (auto& e : errors)
    log::error("{}", e.text());
  // Name and count change before the objects are built, so their awakes already see the new scene.
  sceneName_ = name;
  ++sceneLoads_;
  if (tpl) {
    // A scene's roots are built together, so that references may cross between them.
    instantiate(*this, tpl->root, nullptr, tpl->path);
  } else {
    log::error("scene '{}' could not be loaded", name);
  }
  if (async) {
    async->progress_ = 1;
    async->done_ = true;
  }
}

}  // namespace hf
