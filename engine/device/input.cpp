/*
 * Turns raw events into touches with phases. Polled and fed events alike pass through route(),
 * which sorts them into one queue per finger; update() then drops the touches that ended last
 * frame, marks the rest stationary and lets advanceFinger() take from each queue what fits in one
 * frame. Events it does not take stay queued for the next update.
 */
#include "device/input.h"

#include <algorithm>
#include <utility>

#include "core/error.h"

namespace hf {
namespace {

bool over(const Touch& t) {
  return t.phase == TouchPhase::ended || t.phase == TouchPhase::cancelled;
}

}  // namespace

void Input::setSource(InputSource* source) {
  if (source == source_) return;
  // Must come before the swap: events of the old source still queued for fingers are dropped, and
  // its live touches get a cancel that shows in the next update.
  route({InputEvent::Kind::cancelAll});
  source_ = source;
}

void Input::feed(const InputEvent& event) {
  route(event);
}

void Input::route(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::back:
      backQueued_ = true;
      return;
    case Kind::scroll:
      scrollQueued_ += event.position;
      return;
    case Kind::cancelAll:
      // The queues are emptied first, so a press that has not become a touch yet vanishes unseen
      // and the cancel is the next event each live touch meets. The recursion goes one level deep
      // and changes only pending_, so looping over touches_ stays valid.
      for (Pending& p : pending_)
        p.events.clear();
      for (const Touch& t : touches_) {
        if (!over(t)) route({Kind::cancel, t.fingerId, t.position});
      }
      unseen_.clear();
      return;
    default:
      break;
  }
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [&](const Pending& p) { return p.fingerId == event.fingerId; });
  if (it == pending_.end()) {
    pending_.push_back({event.fingerId, {}});
    it = std::prev(pending_.end());
  }
  it->events.push_back(event);
}

void Input::update(double now) {
  if (source_) {
    polled_.clear();
    source_->poll(now, polled_);
    for (const InputEvent& e : polled_)
      route(e);
  }
  // Ended touches go before the queues are read, so a finger that lifted last frame can begin a
  // new touch in this one.
  std::erase_if(touches_, over);
  for (Touch& t : touches_) {
    t.phase = TouchPhase::stationary;
    t.deltaPosition = Vec2(0);
  }
  back_ = std::exchange(backQueued_, false);
  scroll_ = std::exchange(scrollQueued_, Vec2(0));
  for (Pending& p : pending_)
    advanceFinger(p);
  std::erase_if(pending_, [](const Pending& p) { return p.events.empty(); });
  if (!touches_.empty()) pointer_ = touches_[0].position;
}

// Takes this finger's queued events up to its next change of phase; the rest wait for later
// frames.
void Input::advanceFinger(Pending& pending) {
  using Kind = InputEvent::Kind;
  const int finger = pending.fingerId;
  auto unseen = std::find(unseen_.begin(), unseen_.end(), finger);
  Touch* touch = find(finger);
  // Counts the events to erase. Leaving the loop without adding one keeps the current event for
  // the next frame. With down, move and up queued together, the first frame takes the down
  // (began); the second takes the move and the up and shows ended.
  std::size_t used = 0;
  for (; used < pending.events.size(); ++used) {
    const InputEvent& e = pending.events[used];
    if (!touch) {
      if (e.kind != Kind::down) {
        // A move or release of a finger that is not down, or not seen.
        if (unseen != unseen_.end() && e.kind != Kind::move) {
          unseen_.erase(unseen);
          unseen = unseen_.end();
        }
        continue;
      }
      // An unseen finger that presses again stays unseen; only its up or cancel clears it.
      if (unseen != unseen_.end()) continue;
      if (!multiTouch_ && !touches_.empty()) {
        bool live = std::any_of(touches_.begin(), touches_.end(), [](auto& t) { return !over(t); });
        if (!live) break;  // touch 0 ends this frame; this press becomes touch 0 in the next
        unseen_.push_back(finger);
        unseen = std::prev(unseen_.end());
        continue;
      }
      touches_.push_back({finger, clamp(e.position), Vec2(0), TouchPhase::began});
      ++used;
      break;
    }
    if (e.kind == Kind::down) {
      // Pressed again while down: the release was lost. End this press; the new one waits.
      touch->phase = TouchPhase::ended;
      break;
    }
    // Deltas add up over a frame's moves and are measured between clamped positions: on a 540-wide
    // screen a move from x 530 to 600 gives 10.
    Vec2 p = clamp(e.position);
    touch->deltaPosition += p - touch->position;
    touch->position = p;
    if (e.kind == Kind::move) {
      touch->phase = TouchPhase::moved;
      continue;
    }
    touch->phase = e.kind == Kind::up ? TouchPhase::ended : TouchPhase::cancelled;
    ++used;
    break;
  }
  pending.events.erase(pending.events.begin(), pending.events.begin() + used);
}

Touch* Input::find(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

Vec2 Input::clamp(Vec2 p) const {
  return glm::clamp(p, Vec2(0), screen_);
}

const Touch& Input::touch(int index) const {
  return at_index(touches_, index);
}

void Input::setMultiTouchEnabled(bool on) {
  multiTouch_ = on;
  if (on || touches_.size() <= 1) return;
  // The extra touches leave the list at once, without an ended or cancelled frame. Their fingers
  // are remembered as unseen so that the rest of the press is ignored; one already over has no
  // release to wait for.
  for (std::size_t i = 1; i < touches_.size(); ++i) {
    if (!over(touches_[i])) unseen_.push_back(touches_[i].fingerId);
  }
  touches_.resize(1);
}

bool Input::pointerHeld() const {
  return !touches_.empty() && !over(touches_[0]);
}

bool Input::pointerPressed() const {
  return !touches_.empty() && touches_[0].phase == TouchPhase::began;
}

bool Input::pointerReleased() const {
  return !touches_.empty() && over(touches_[0]);
}

void Input::reset() {
  // The source, screen size, multi-touch setting and last pointer position are kept.
  touches_.clear();
  pending_.clear();
  unseen_.clear();
  back_ = backQueued_ = false;
  scroll_ = scrollQueued_ = Vec2(0);
}

Input& input() {
  static Input model;
  return model;
}

}  // namespace hf
