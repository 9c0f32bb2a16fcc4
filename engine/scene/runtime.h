#pragma once
// Runtime: the objects of the running game and the frame loop that drives them. One frame:
//   physics steps at 50 Hz (fixedUpdate, then the physics systems, which send trigger calls)
//   input systems; starts; updates; sequences in the order started; delayed calls; tweens;
//   late updates; starts; drawing; end-of-frame systems; destruction; a pending scene load.
// Frame time is clamped (FrameTime::maxDelta). Modules add their work with addSystem().
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/clock.h"
#include "core/sequence.h"
#include "scene/object.h"

namespace hf {

enum class Phase { fixedStep, input, update, tweens, lateUpdate, draw, endOfFrame, count };

// A background scene load: progress from 0 to 1, done once the runtime has switched to the scene.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class Runtime;
  std::string name_;
  std::shared_ptr<struct SceneLoadWork> work_;
  float progress_ = 0;
  bool done_ = false;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this thread's game (the last one made and not yet destroyed).
  static Runtime* current();

  // Runs one frame of dt seconds (before clamping and time scale).
  void frame(double dt);
  static constexpr double kFixedStep = 0.02;
  // Progress a background scene load shows per frame, up to 0.9 before it switches.
  static constexpr float kAsyncStep = 0.1f;

  // Work of a module at one phase, called every frame (every fixed step for Phase::fixedStep), by
  // rising order and, within one order, in the order added. The device reads its input at
  // kDeviceOrder, before anything that reads the device.
  void addSystem(Phase phase, std::string name, std::function<void(Runtime&)> fn, int order = 0);
  static constexpr int kDeviceOrder = -100;
  // Every runtime made after this call gets the systems the factory adds. Modules call it from a
  // static initialiser.
  static bool addSystemFactory(std::function<void(Runtime&)> factory);

  // Roots of the live objects, the persistent ones included.
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
  // A root or descendant by path from a root ("Canvas/Popup"); nullptr when missing.
  Object* find(std::string_view path) const;
  template <class T>
  T* findComponent(bool includeInactive = false) const;

  // Scenes: the scene "Name" is the template "scenes/Name". A load replaces every object that is
  // not persistent, at the end of the frame.
  void loadScene(const std::string& name);
  // Loads the template in the background; the runtime switches to the scene once it has loaded.
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  // How many scene loads have completed (a load's objects are new from then on).
  int sceneLoads() const { return sceneLoads_; }

  SequenceScheduler& sequences() { return sequences_; }

  // A module's state for this runtime, made on first use (from Runtime& when T takes one) and
  // destroyed with the runtime, after its objects, in the reverse order of making.
  template <class T>
  T& service();

  // Tells every component that the application lost or regained focus.
  void broadcastPause(bool paused);

  // For internals and tests.
  void runPendingStarts();
  void processDestroys();
  std::size_t objectCount() const;

 private:
  friend class Object;
  friend class Component;
  friend void destroy(Object*);
  friend void destroy(Component*);

  struct System {
    std::string name;
    std::function<void(Runtime&)> fn;
    int order = 0;
  };
  struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    double remaining;
    std::function<void()> fn;
  };

  void runSystems(Phase phase);
  void forEachActive(void (Component::*hook)(), const char* hookName);
  void tickDelayedCalls(double dt);
  void finishSceneLoad();
  void adopt(std::unique_ptr<Object> root);
  std::unique_ptr<Object> detach(Object* object);
  void destroyNow(Object* object);

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Ref<Component>> live_;  // every component, in creation order
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Object>> pendingDestroyObjects_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  std::vector<DelayedCall> delayed_;
  std::vector<System> systems_[int(Phase::count)];
  SequenceScheduler sequences_;
  double fixedAccumulator_ = 0;
  std::string sceneName_;
  std::string pendingScene_;
  std::shared_ptr<SceneLoad> pendingAsync_;
  int sceneLoads_ = 0;
  Runtime* previous_ = nullptr;
  struct Service {
    const std::type_info* type;
    std::shared_ptr<void> object;
  };
  std::vector<Service> services_;
};

template <class T>
T& Runtime::service() {
  for (auto& s : services_) {
    if (*s.type == typeid(T)) return *static_cast<T*>(s.object.get());
  }
  std::shared_ptr<T> made;
  if constexpr (std::is_constructible_v<T, Runtime&>) {
    made = std::make_shared<T>(*this);
  } else {
    made = std::make_shared<T>();
  }
  services_.push_back({&typeid(T), made});
  return *made;
}

template <class T>
T* Runtime::findComponent(bool includeInactive) const {
  for (auto& root : roots_) {
    if (auto* t = root->getComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

}  // namespace hf
