/*
 * Plays child tweens and callbacks along a clock that is itself a tween. The builder calls add
 * entries to a track and stretch the owner's duration, until the owner has begun. On an update the
 * owner's eased progress becomes a time, and the track walks its entries forward or backward,
 * seeking the children's states directly.
 */
#include "motion/timeline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/error.h"
#include "core/log.h"
#include "motion/tween_state.h"

namespace hf {
namespace {

struct Entry {
  double start = 0;
  double total = 0;
  std::shared_ptr<detail::TweenState> tween;  // or a callback
  std::function<void()> callback;
};

class TimelineTrack : public TweenTrack {
 public:
  explicit TimelineTrack(detail::TweenState& owner) : owner_(owner) {}

  void begin() override {}
  void apply(float progress) override {
    // An overshooting easing is held at the ends: with a duration of 2, progress 1.1 gives time 2,
    // not 2.2.
    double t = std::clamp(double(progress), 0.0, 1.0) * owner_.duration;
    if (t >= last_) {
      forward(t);
    } else {
      backward(t);
    }
  }

  std::vector<Entry> entries;
  double lastStart = 0;

 private:
  static bool dead(const detail::TweenState& s) { return s.killed || s.targetGone(); }

  static void play(detail::TweenState& s, double local) {
    bool end = false;
    if (!guarded("tween", [&] { end = detail::seek(s, local); })) {
      s.killed = true;
      return;
    }
    if (end) detail::finish(s);
  }

  void forward(double t) {
    double last = last_;
    // Stored before callbacks run, so one that completes the timeline re-enters with the new time
    // and is not called a second time.
    last_ = t;
    for (std::size_t i = 0; i < entries.size() && !owner_.killed; ++i) {
      Entry& e = entries[i];
      if (!e.tween) {
        // Due in the span (last, t]: a step from 0.4 to 0.6 calls one set at 0.5, and the next
        // step, from 0.6, does not.
        if (e.start > last && e.start <= t) detail::call(e.callback, "timeline callback");
        continue;
      }
      detail::TweenState& s = *e.tween;
      if (dead(s) || t < e.start) continue;
      double local = std::min(t - e.start, e.total);
      // Skips a child already at this time, so a finished one is not applied and completed again
      // at later updates. The begun test lets through a first visit at local 0, where elapsed is 0
      // too.
      if (s.begun && local == s.elapsed && (s.completed || local < e.total)) continue;
      play(s, local);
    }
  }

  // Runs back in reverse order, so that entries on the same value end on the earliest one's.
  void backward(double t) {
    last_ = t > 0 ? t : -1;  // back at the start, callbacks at 0 are due again
    for (std::size_t i = entries.size(); i-- > 0;) {
      Entry& e = entries[i];
      if (!e.tween) continue;
      detail::TweenState& s = *e.tween;
      // A child not yet reached has taken no start value, so there is nothing to bring it back to.
      if (dead(s) || !s.begun) continue;
      double local = std::clamp(t - e.start, 0.0, e.total);
      if (local == s.elapsed) continue;
      // Lets the child finish, and call its completion, again when the timeline next plays past
      // its end.
      if (local < e.total) s.completed = false;
      if (!guarded("tween", [&] { detail::seek(s, local); })) s.killed = true;
    }
  }

  detail::TweenState& owner_;
  double last_ = -1;  // timeline time last applied; -1 before the start
};

TimelineTrack* trackOf(const std::shared_ptr<detail::TweenState>& s) {
  return s ? static_cast<TimelineTrack*>(s->track.get()) : nullptr;
}

bool accept(const detail::TweenState& owner, const std::shared_ptr<detail::TweenState>& t) {
  if (owner.begun) {
    log::warn("timeline: a tween added after the timeline started is ignored");
    return false;
  }
  if (!t || t->begun || t->inTimeline || t.get() == &owner) {
    log::warn("timeline: only a tween that has not started and is in no timeline can be added");
    return false;
  }
  return true;
}

}  // namespace

Timeline& Timeline::insert(float seconds, const Tween& t) {
  TimelineTrack* track = trackOf(state_);
  auto s = t.state();
  if (!track || !accept(*state_, s)) return *this;
  // An endless total would make the timeline's own duration infinite.
  if (s->loops < 0) {
    log::warn("timeline: an endless tween plays one loop in a timeline");
    s->loops = 1;
  }
  // From here the tweener skips this state and drops it at its next tick, so it is not advanced
  // twice.
  s->inTimeline = true;
  Entry e;
  e.start = std::max(seconds, 0.0f);
  e.total = s->totalTime();
  e.tween = s;
  track->entries.push_back(std::move(e));
  track->lastStart = std::max(seconds, 0.0f);
  state_->duration =
      std::max(state_->duration, float(track->entries.back().start + track->entries.back().total));
  return *this;
}

Timeline& Timeline::append(const Tween& t) {
  return insert(duration(), t);
}

// After appending tweens of 1 and 0.5 seconds, the last start is 1, so the joined one starts at 1.
// Intervals and callbacks do not move that start.
Timeline& Timeline::join(const Tween& t) {
  TimelineTrack* track = trackOf(state_);
  return insert(track ? float(track->lastStart) : 0.0f, t);
}

Timeline& Timeline::appendInterval(float seconds) {
  if (state_ && !state_->begun) state_->duration += std::max(seconds, 0.0f);
  return *this;
}

Timeline& Timeline::insertCallback(float seconds, std::function<void()> fn) {
  TimelineTrack* track = trackOf(state_);
  if (!track || state_->begun) return *this;
  Entry e;
  e.start = std::max(seconds, 0.0f);
  e.callback = std::move(fn);
  track->entries.push_back(std::move(e));
  state_->duration = std::max(state_->duration, float(track->entries.back().start));
  return *this;
}

Timeline& Timeline::appendCallback(std::function<void()> fn) {
  return insertCallback(duration(), std::move(fn));
}

namespace tween {

Timeline timeline() {
  auto s = std::make_shared<detail::TweenState>();
  s->easing = Ease::Linear;
  // The track keeps a plain reference to the state that owns it, which avoids an ownership cycle.
  s->track = std::make_unique<TimelineTrack>(*s);
  Tweener::current().add(s);
  return Timeline(s);
}

}  // namespace tween
}  // namespace hf
