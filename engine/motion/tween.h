#pragma once
// Tweens: values driven from a start to a target over time with an easing.
//
//   tween::move(obj, target, 0.5f).ease(Ease::OutQuad).onComplete([this] { isMoving = false; });
//   co_await tween::fade(led, 0, 0.5f).loops(3, LoopType::yoyo);   // out, in, out
//
// The contract the game relies on:
// - A tween takes its start value at its first update (after its delay), not when it is made.
// - It lands exactly on its target when it completes.
// - It runs while its target is hidden and dies silently, without completing, once its target is
//   destroyed.
// - Tweens update and complete in the order they were made. Making or killing tweens inside a
//   completion is safe; one made during the tween pass first updates in the next frame's.
// - Time is scaled frame time (or unscaled, on request), advanced once a frame after sequences
//   and delayed calls. A tween made before the pass moves in the same frame.
#include <cstddef>
#include <functional>
#include <memory>

#include "core/math.h"
#include "core/ref.h"
#include "core/sequence.h"
#include "motion/easing.h"

namespace hf {

// What a tween drives. begin() is called once, at the tween's first update, to take the start
// value; apply() then gets the eased progress: 0 at the start value, exactly 1 at the target
// (outside [0, 1] on overshooting easings).
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void begin() = 0;
  virtual void apply(float progress) = 0;
};

enum class LoopType {
  restart,  // each loop starts again from the start value
  yoyo,     // every second loop runs back from the target to the start
};

class Tweener;
class Tween;
namespace detail {
struct TweenState;
}

// The calls shared by a Tween and a Timeline. Every setter returns the handle, to chain them;
// setters take effect if called before the tween's first update. An empty handle ignores them.
template <class Self>
class TweenApi {
 public:
  // Easing of the whole tween; kDefaultEase unless set.
  Self& ease(Easing easing);
  // Seconds to wait before starting; 0 unless set.
  Self& delay(float seconds);
  // Plays `count` loops (-1: for ever; 1 unless set). With yoyo an odd count ends on the target.
  Self& loops(int count, LoopType type = LoopType::restart);
  // Runs on unscaled frame time, so it moves while scaled time is paused.
  Self& unscaled(bool on = true);
  // Ties the tween to an object: it dies silently with it. Tweens of objects are tied already.
  Self& link(Tracked& target);
  // Called once, after the start value is taken.
  Self& onStart(std::function<void()> fn);
  // Called after every update.
  Self& onUpdate(std::function<void()> fn);
  // Called at the end of each loop, the last one included.
  Self& onStepComplete(std::function<void()> fn);
  // Called once when it lands on its target. Not called when it is killed without completing,
  // nor when its target dies.
  Self& onComplete(std::function<void()> fn);

  // Stops it. With complete = true it first lands on its target and calls its completion.
  // Killing a finished tween does nothing.
  void kill(bool complete = false);
  // Made, and not yet completed, killed or dead with its target.
  bool active() const;
  // Landed on its target.
  bool completed() const;
  // Seconds of one loop, and seconds played so far (delay included).
  float duration() const;
  float elapsed() const;

  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<detail::TweenState>& state() const { return state_; }

 protected:
  TweenApi() = default;
  explicit TweenApi(std::shared_ptr<detail::TweenState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::TweenState> state_;
};

// A handle to a tween; copies refer to the same tween. Default-constructed it is empty.
class Tween : public TweenApi<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> s) : TweenApi(std::move(s)) {}
};

extern template class TweenApi<Tween>;

// Runs tweens. The frame loop ticks one for each runtime; new tweens join the current one.
class Tweener {
 public:
  Tweener() = default;
  ~Tweener();
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // Advances every tween in the order made: by dt seconds, or unscaledDt for unscaled ones.
  void tick(double dt, double unscaledDt);
  void tick(double dt) { tick(dt, dt); }
  // Kills every tween tied to the target; with complete, each lands and completes first.
  // Returns how many.
  int killTweensOf(const Tracked& target, bool complete = false);
  // Kills every tween without completing.
  void clear();
  // Tweens running or waiting for their first update.
  std::size_t count() const;

  // The tweener new tweens join: the one made current, else the current runtime's, else a
  // process-wide one that nothing ticks.
  static Tweener& current();
  // Makes t current (nullptr: back to the runtime's). For tests and tools.
  static void setCurrent(Tweener* t);

  void add(std::shared_ptr<detail::TweenState> state);

 private:
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
  bool ticking_ = false;
};

namespace tween {

// A tween of a track over `seconds`, tied to `target` when it is given, joining the current
// tweener. The building block of every other kind.
Tween make(std::unique_ptr<TweenTrack> track, float seconds, Tracked* target = nullptr);

// Drives a value through a getter and a setter, from the getter's value at the first update to
// `to`. Tied to `target` when given (the getter and setter may then use it freely).
Tween to(Tracked* target, std::function<float()> get, std::function<void(float)> set, float to,
         float seconds);
Tween to(Tracked* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
         float seconds);
Tween to(Tracked* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
         float seconds);
// Feeds the setter a value from `from` to `to`: counters, volumes, anything with a setter.
Tween value(float from, float to, float seconds, std::function<void(float)> set);
Tween value(Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
// A tween that only takes time: a pause in a timeline, or a timer with a completion.
Tween interval(float seconds);

}  // namespace tween

namespace detail {
bool tweenRunning(const TweenState& s);

struct TweenAwaiter {
  std::shared_ptr<TweenState> state;
  bool await_ready() const { return !state || !tweenRunning(*state); }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// In a sequence, `co_await t;` waits until the tween has completed, been killed or died. One
// that finishes in a frame's tween pass lets the sequence go on in the next frame.
template <class S>
detail::TweenAwaiter operator co_await(const TweenApi<S>& t) {
  return {t.state()};
}

}  // namespace hf
