/*
 * Advances tweens by seeking a shared state to an absolute time and applying the eased progress to
 * its track. The tweener's tick and the timelines both go through the same seek, and completion is
 * a separate step taken by the caller. Handles share the state with the tweener, so a kill only
 * sets a flag, and the tweener's list is swept at the end of a tick. The factory functions wrap
 * setters in a track and join the current tweener.
 */
#include "motion/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/error.h"
#include "core/log.h"
#include "motion/timeline.h"
#include "motion/tween_state.h"

namespace hf {
namespace detail {

// The delay counts once, not once a loop: delay 0.5, duration 1 and 3 loops give 3.5.
double TweenState::totalTime() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return double(delay) + double(duration) * std::max(loops, 1);
}

namespace {

int loopCount(const TweenState& s) {
  return s.loops < 0 ? std::numeric_limits<int>::max() : std::max(s.loops, 1);
}

// Time within a frame's rounding of the end counts as the end, as it does for a sequence's wait.
constexpr double kEndTolerance = 1e-6;

// Progress of loop `loop` at fraction f of it, eased. A yoyo runs its odd loops backwards. The end
// of a loop is exact, whatever the easing's end value.
float progressAt(const TweenState& s, int loop, float f) {
  // At a quarter of loop 1 a yoyo eases 0.75, so the way back retraces the same curve.
  bool back = s.loopType == LoopType::yoyo && loop % 2 == 1;
  if (f >= 1) return back ? 0.0f : 1.0f;
  return s.easing(back ? 1 - f : f);
}

void applyAt(TweenState& s, int loop, float f) {
  if (s.track) s.track->apply(progressAt(s, loop, f));
}

}  // namespace

void call(const std::function<void()>& fn, const char* what) {
  if (fn) guarded(what, fn);
}

bool tweenRunning(const TweenState& s) {
  return !s.completed && !s.killed && !s.targetGone();
}

bool seek(TweenState& s, double elapsed) {
  s.elapsed = elapsed;
  double local = elapsed - s.delay;
  // Once begun, a time inside the delay still goes on, clamped to 0 below, so that a timeline
  // running backwards can put the start value back.
  if (local < 0 && !s.begun) return false;
  if (!s.begun) {
    s.begun = true;
    if (s.track) s.track->begin();
    call(s.onStart, "tween start");
  }
  int count = loopCount(s);
  int loop = 0;
  float f = 1;
  bool end = false;
  // Avoids dividing by zero and goes straight to the last loop; with a yoyo of 2 loops that is
  // loop 1, which ends on the start value.
  if (s.duration <= 0) {
    loop = count - 1, end = true;
  } else {
    double at = std::max(local, 0.0) / s.duration;
    if (local >= double(s.duration) * count - kEndTolerance) {
      loop = count - 1, end = true;
    } else {
      // With a duration of 2, local time 4.5 gives 2.25: loop 2 at fraction 0.25.
      loop = int(std::floor(at));
      f = float(at - loop);
    }
  }
  // Before the first update the loop is -1; taking it as 0 keeps a loop that never ran from being
  // counted as passed.
  int from = std::max(s.loop, 0);
  if (loop > from) {
    // Each loop passed ends on its own end value; a restart then jumps back to the start.
    int passed = std::min(loop - from, 64);
    // Going from loop 2 to 5 closes loops 2, 3 and 4. After a long frame at most the last 64 are
    // closed: from 0 to 100, loops 36 to 99.
    for (int l = loop - passed; l < loop; ++l) {
      applyAt(s, l, 1);
      call(s.onStepComplete, "tween step");
      // A yoyo needs no jump, as its next loop starts where this one ended. For a timeline's
      // track, progress 0 rewinds the children.
      if (s.loopType == LoopType::restart) applyAt(s, l + 1, 0);
    }
  }
  s.loop = loop;
  applyAt(s, loop, f);
  call(s.onUpdate, "tween update");
  // The loops closed above stop short of the current one, so the last loop's step is reported
  // here.
  if (end) call(s.onStepComplete, "tween step");
  return end;
}

void finish(TweenState& s) {
  if (s.completed || s.killed) return;
  // Set before the callback, so the callback sees a completed tween and killing it from there does
  // nothing.
  s.completed = true;
  call(s.onComplete, "tween completion");
}

void completeNow(TweenState& s) {
  if (s.completed || s.killed) return;
  double end = s.totalTime();
  if (std::isinf(end)) {
    // An endless tween lands on the target of the loop it is in.
    if (!s.begun) seek(s, s.delay);
    // Clearing the lowest bit picks the forward loop of a yoyo pair: loop 3 becomes 2, whose end
    // is the target and not the start.
    int loop = s.loopType == LoopType::yoyo ? std::max(s.loop, 0) & ~1 : std::max(s.loop, 0);
    applyAt(s, loop, 1);
  } else {
    seek(s, end);
  }
  finish(s);
}

void TweenAwaiter::await_suspend(std::coroutine_handle<> h) {
  // The lambda holds its own share of the state, so the wait works even after the other handles
  // are gone.
  WaitAwaiter wait = waitUntil([s = state] { return !tweenRunning(*s); });
  wait.await_suspend(h);
}

}  // namespace detail

// ---- handle --------------------------------------------------------------------------------

template <class Self>
Self& TweenApi<Self>::ease(Easing easing) {
  if (state_) state_->easing = std::move(easing);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenApi<Self>::delay(float seconds) {
  if (state_) state_->delay = std::max(seconds, 0.0f);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenApi<Self>::loops(int count, LoopType type) {
  if (state_) {
    // A count of 0 plays once, and any negative count is endless.
    state_->loops = count < 0 ? -1 : std::max(count, 1);
    state_->loopType = type;
  }
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenApi<Self>::unscaled(bool on) {
  if (state_) state_->unscaled = on;
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenApi<Self>::link(Tracked& target) {
  if (state_) state_->target = Ref<Tracked>(&target);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenApi<Self>::onStart(std::function<void()> fn) {
  if (state_) state_->onStart = std::move(fn);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenApi<Self>::onUpdate(std::function<void()> fn) {
  if (state_) state_->onUpdate = std::move(fn);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenApi<Self>::onStepComplete(std::function<void()> fn) {
  if (state_) state_->onStepComplete = std::move(fn);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenApi<Self>::onComplete(std::function<void()> fn) {
  if (state_) state_->onComplete = std::move(fn);
  return static_cast<Self&>(*this);
}

template <class Self>
void TweenApi<Self>::kill(bool complete) {
  if (!state_ || !detail::tweenRunning(*state_)) return;
  if (complete) {
    // Keep the state alive through callbacks that drop the last other handle.
    auto keep = state_;
    // A track that throws while landing leaves the tween killed, not half finished and still
    // running.
    if (!guarded("tween", [&] { detail::completeNow(*keep); })) keep->killed = true;
  } else {
    state_->killed = true;
  }
}

template <class Self>
bool TweenApi<Self>::active() const {
  return state_ && detail::tweenRunning(*state_);
}

template <class Self>
bool TweenApi<Self>::completed() const {
  return state_ && state_->completed;
}

template <class Self>
float TweenApi<Self>::duration() const {
  return state_ ? state_->duration : 0;
}

template <class Self>
float TweenApi<Self>::elapsed() const {
  return state_ ? float(state_->elapsed) : 0;
}

template class TweenApi<Tween>;
template class TweenApi<Timeline>;

// ---- tweener -------------------------------------------------------------------------------

namespace detail {
Tweener* runtimeTweener();  // the current runtime's (tween_system.cpp)
}

namespace {
Tweener* currentTweener = nullptr;
}

Tweener::~Tweener() {
  // Keeps current() from returning a destroyed tweener.
  if (currentTweener == this) currentTweener = nullptr;
}

Tweener& Tweener::current() {
  if (currentTweener) return *currentTweener;
  if (Tweener* t = detail::runtimeTweener()) return *t;
  static Tweener* fallback = new Tweener;  // never destroyed: tweens may outlive statics
  return *fallback;
}

void Tweener::setCurrent(Tweener* t) {
  currentTweener = t;
}

void Tweener::add(std::shared_ptr<detail::TweenState> state) {
  tweens_.push_back(std::move(state));
}

void Tweener::tick(double dt, double unscaledDt) {
  if (ticking_) return;  // a callback that ticks its own tweener would re-enter
  ticking_ = true;
  // Tweens made during the pass are appended and wait for the next one.
  std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A copy, because a callback may add tweens and make the vector move its elements; it also
    // keeps the state alive during its own callbacks.
    std::shared_ptr<detail::TweenState> s = tweens_[i];
    // Checked at its turn, since an earlier tween's callback in this pass may have killed this one
    // or put it in a timeline.
    if (s->inTimeline || !detail::tweenRunning(*s)) continue;
    double step = s->unscaled ? unscaledDt : dt;
    bool end = false;
    if (!guarded("tween", [&] { end = detail::seek(*s, s->elapsed + step); })) {
      s->killed = true;
      continue;
    }
    if (end) detail::finish(*s);
  }
  // Swept after the loop so that indexes stay valid during it; the remaining tweens keep their
  // order.
  std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenState>& s) {
    return s->inTimeline || !detail::tweenRunning(*s);
  });
  ticking_ = false;
}

int Tweener::killTweensOf(const Tracked& target, bool complete) {
  int n = 0;
  // The size is read again at each step, so a tween on the same target made by a completion here
  // is killed as well. Tweens held by a timeline are passed over and not counted.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    auto s = tweens_[i];
    if (s->inTimeline || !detail::tweenRunning(*s) || s->target.get() != &target) continue;
    Tween(s).kill(complete);
    ++n;
  }
  return n;
}

void Tweener::clear() {
  for (auto& s : tweens_)
    s->killed = true;
  // During a tick the loop still indexes the list, so the states are only marked and the tick's
  // sweep removes them.
  if (!ticking_) tweens_.clear();
}

std::size_t Tweener::count() const {
  return std::size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) {
    return !s->inTimeline && detail::tweenRunning(*s);
  }));
}

// ---- kinds ---------------------------------------------------------------------------------

namespace {

// Exact at both ends, unlike a + (b - a) * t.
template <class T>
T mixExact(const T& a, const T& b, float t) {
  // With floats a = 1e8 and b = 1, b - a rounds to -1e8 and the other form ends on 0; this one
  // gives 1e8 * 0 + 1 = 1.
  return a * (1 - t) + b * t;
}

template <class T>
class ValueTrack : public TweenTrack {
 public:
  ValueTrack(std::function<T()> get, std::function<void(T)> set, T from, T to)
      : get_(std::move(get)), set_(std::move(set)), from_(from), to_(to) {}
  void begin() override {
    // Without a getter the start given to the constructor stands, as the value() tweens need.
    if (get_) from_ = get_();
  }
  void apply(float p) override { set_(mixExact(from_, to_, p)); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_, to_;
};

}  // namespace

namespace tween {

Tween make(std::unique_ptr<TweenTrack> track, float seconds, Tracked* target) {
  auto s = std::make_shared<detail::TweenState>();
  s->track = std::move(track);
  // A negative time becomes 0, which lands on the target at the first update.
  s->duration = std::max(seconds, 0.0f);
  if (target) s->target = Ref<Tracked>(target);
  Tweener::current().add(s);
  return Tween(s);
}

Tween to(Tracked* target, std::function<float()> get, std::function<void(float)> set, float to,
         float seconds) {
  // The 0 is a filler: begin() replaces it with the getter's value before the first apply.
  return make(std::make_unique<ValueTrack<float>>(std::move(get), std::move(set), 0.0f, to),
              seconds, target);
}

Tween to(Tracked* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
         float seconds) {
  return make(std::make_unique<ValueTrack<Vec3>>(std::move(get), std::move(set), Vec3(0), to),
              seconds, target);
}

Tween to(Tracked* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
         float seconds) {
  // Colours are mixed as vectors, component by component, and turned back for the setter.
  auto getV = [g = std::move(get)] { return g().vec(); };
  auto setV = [s = std::move(set)](Vec4 v) { s(Color::fromVec(v)); };
  return make(std::make_unique<ValueTrack<Vec4>>(getV, setV, Vec4(0), to.vec()), seconds, target);
}

Tween value(float from, float to, float seconds, std::function<void(float)> set) {
  return make(std::make_unique<ValueTrack<float>>(nullptr, std::move(set), from, to), seconds);
}

Tween value(Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
  return make(std::make_unique<ValueTrack<Vec3>>(nullptr, std::move(set), from, to), seconds);
}

Tween interval(float seconds) {
  // With no track nothing is applied, but time, loops and callbacks run as usual.
  return make(nullptr, seconds);
}

}  // namespace tween
}  // namespace hf
