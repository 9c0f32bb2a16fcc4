#pragma once
// A timeline plays tweens and callbacks at set times, and is itself a tween: it can be eased (the
// easing bends the timeline's own clock, so a chain of moves is eased as a whole), looped,
// delayed, awaited and put in another timeline.
//
//   auto shake = tween::timeline();
//   shake.append(tween::move(obj, p + d, t)).append(tween::move(obj, p - d, t))
//        .append(tween::move(obj, p, t)).ease(curve).onComplete([this] { isShaking = false; });
//
// Each tween in it takes its start value when the timeline first reaches it. A tween handed to a
// timeline leaves its tweener: the timeline updates it. Tweens are added before the timeline's
// first update; ones added later are ignored with a warning.
#include <functional>

#include "motion/tween.h"

namespace hf {

class Timeline : public TweenApi<Timeline> {
 public:
  Timeline() = default;
  explicit Timeline(std::shared_ptr<detail::TweenState> s) : TweenApi(std::move(s)) {}

  // After everything so far.
  Timeline& append(const Tween& t);
  Timeline& append(const Timeline& t) { return append(t.asTween()); }
  // Together with the last one appended, joined or inserted (at its start).
  Timeline& join(const Tween& t);
  Timeline& join(const Timeline& t) { return join(t.asTween()); }
  // At `seconds` from the timeline's start.
  Timeline& insert(float seconds, const Tween& t);
  Timeline& insert(float seconds, const Timeline& t) { return insert(seconds, t.asTween()); }
  // A pause at the end.
  Timeline& appendInterval(float seconds);
  // Calls fn when the timeline reaches its current end, or `seconds` from its start.
  Timeline& appendCallback(std::function<void()> fn);
  Timeline& insertCallback(float seconds, std::function<void()> fn);

  // Seconds from the start to the end of the last entry.
  float length() const { return duration(); }

  Tween asTween() const { return Tween(state_); }
  operator Tween() const { return asTween(); }
};

extern template class TweenApi<Timeline>;

namespace tween {
// An empty timeline in the current tweener.
Timeline timeline();
}  // namespace tween

}  // namespace hf
