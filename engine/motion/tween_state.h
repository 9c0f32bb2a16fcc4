#pragma once
// The state behind a tween handle, shared by the tweener, timelines and handles. Internal to the
// motion module.
#include <functional>
#include <memory>

#include "motion/tween.h"

namespace hf::detail {

struct TweenState {
  std::unique_ptr<TweenTrack> track;  // nullptr for an interval
  Ref<Tracked> target;                // when set, the tween dies with it
  Easing easing;
  float duration = 0;  // seconds of one loop
  float delay = 0;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::restart;
  bool unscaled = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

  double elapsed = 0;  // seconds played, delay included
  int loop = -1;       // loop last applied; -1 before the start
  bool begun = false;
  bool completed = false;
  bool killed = false;
  bool inTimeline = false;  // owned by a timeline, which plays it

  bool targetGone() const { return target.wasSet() && !target.get(); }
  // Delay and every loop; infinite for endless loops.
  double totalTime() const;
};

// Brings the tween to `elapsed` seconds played: takes the start value when it first gets past
// its delay, applies the eased progress and runs the update and step callbacks. Returns true
// when it has reached its end (the caller completes it). Throws what its track throws.
bool seek(TweenState& s, double elapsed);
// Marks the tween completed and runs its completion.
void finish(TweenState& s);
// Lands the tween on its final value (taking its start value first if needed) and finishes it.
void completeNow(TweenState& s);
// Calls a callback, logging what it throws.
void call(const std::function<void()>& fn, const char* what);

}  // namespace hf::detail
