/*
 * Turns drags, wheel notches and leftover speed into moves of the content's anchoredPosition.
 * Those moves go through moveContent(), which holds an axis that is switched off, and overshoot()
 * measures how far the content lies past its limits. onBeginDrag() must store the two starting
 * points before onDrag() has an effect; onDrag() leaves a velocity that lateUpdate() spends once
 * the drag has ended. lateUpdate() also compares the normalized position with the last one
 * reported and calls the listeners from there, whatever moved the content.
 */
#include "widgets/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "scene/object.h"

namespace hf {

void ScrollList::describe(Fields& f) {
  f("content", content);
  f("viewport", viewport);
  f("horizontal", horizontal);
  f("vertical", vertical);
  f("movementType", movementType);
  f("elasticity", elasticity);
  f("inertia", inertia);
  f("decelerationRate", decelerationRate);
  f("scrollSensitivity", scrollSensitivity);
  f("onValueChanged", onValueChanged);
}

RectTransform* ScrollList::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return getComponent<RectTransform>();
}

bool ScrollList::bounds(LayoutRect& v, LayoutRect& c) const {
  RectTransform* vt = view();
  RectTransform* ct = content.get();
  if (!vt || !ct) return false;
  v = vt->rect();
  c = ct->placeIn(v);
  return true;
}

// extra tries a move before it is made. With a view of 0..100 and content 300 long, a content
// start of 20 gives -20, and a start of -250 (end at 50) gives 50.
Vec2 ScrollList::overshoot(Vec2 extra) const {
  LayoutRect v, c;
  if (!bounds(v, c)) return Vec2(0);
  c.min += extra;
  Vec2 out(0);
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float cMin = c.min[axis], cMax = c.max()[axis];
    float vMin = v.min[axis], vMax = v.max()[axis];
    if (c.size[axis] <= v.size[axis]) {
      // Content smaller than the view rests at the start: left, or top.
      out[axis] = axis == 0 ? vMin - cMin : vMax - cMax;
    } else if (cMin > vMin) {
      out[axis] = vMin - cMin;
    } else if (cMax < vMax) {
      out[axis] = vMax - cMax;
    }
  }
  return out;
}

Vec2 ScrollList::normalizedPosition() const {
  LayoutRect v, c;
  if (!bounds(v, c)) return Vec2(0);
  Vec2 out(0);
  for (int axis = 0; axis < 2; ++axis) {
    float room = c.size[axis] - v.size[axis];
    // With a view of 100 at 0 and content of 300 at -50, the room is 200 and the result 50 / 200 =
    // 0.25. An axis without room gives 0, which also avoids the division by zero.
    out[axis] = room > 0 ? std::clamp((v.min[axis] - c.min[axis]) / room, 0.0f, 1.0f) : 0.0f;
  }
  return out;
}

void ScrollList::setNormalizedPosition(Vec2 p) {
  LayoutRect v, c;
  RectTransform* ct = content.get();
  if (!bounds(v, c) || !ct) return;
  Vec2 move(0);
  for (int axis = 0; axis < 2; ++axis) {
    float room = c.size[axis] - v.size[axis];
    // The inverse of normalizedPosition(): 0.25 of a room of 200 puts the content's start 50
    // before the view's. An axis without room keeps its place.
    if (room > 0) move[axis] = (v.min[axis] - std::clamp(p[axis], 0.0f, 1.0f) * room) - c.min[axis];
  }
  moveContent(ct->anchoredPosition + move);
  velocity_ = Vec2(0);
}

void ScrollList::moveContent(Vec2 anchored) {
  RectTransform* ct = content.get();
  if (!ct) return;
  if (!horizontal) anchored.x = ct->anchoredPosition.x;
  if (!vertical) anchored.y = ct->anchoredPosition.y;
  ct->anchoredPosition = anchored;
}

std::optional<Vec2> ScrollList::localPointer(Vec2 screen) const {
  RectTransform* vt = view();
  return vt ? vt->screenToLocal(screen) : std::nullopt;
}

void ScrollList::onBeginDrag(const PointerEvent& e) {
  RectTransform* ct = content.get();
  // Measures from the press, not from where the drag was recognised, so the distance spent
  // reaching the drag threshold is made up by the first onDrag().
  auto p = localPointer(e.pressPosition);
  if (!ct || !p) return;
  dragging_ = true;
  velocity_ = Vec2(0);
  pointerStart_ = *p;
  contentStart_ = ct->anchoredPosition;
}

namespace {
// Past the edge the content follows the finger less and less, up to one view size.
float rubber(float over, float viewSize) {
  // With a view of 100, a pull of 100 shows as about 35 and a pull of 1000 as about 85.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}
}  // namespace

void ScrollList::onDrag(const PointerEvent& e) {
  RectTransform* ct = content.get();
  auto p = localPointer(e.position);
  if (!dragging_ || !ct || !p) return;
  // Worked out from the starting points each time, not added up, so a pointer that comes back
  // brings the content back with it despite any rubber or clamping.
  Vec2 target = contentStart_ + (*p - pointerStart_);
  Vec2 before = ct->anchoredPosition;
  Vec2 fix = overshoot(target - before);
  if (movementType == elastic) {
    LayoutRect v, c;
    // The result needs no check: fix is nonzero only when overshoot() got its rectangles.
    bounds(v, c);
    for (int axis = 0; axis < 2; ++axis) {
      // Adding fix lands on the edge, and taking away its rubber lets part of the pull through.
      // For a fix of -40 in a view of 200 the content ends about 19.8 past the edge.
      if (fix[axis] != 0) target[axis] += fix[axis] - rubber(fix[axis], v.size[axis]);
    }
  } else if (movementType == clamped) {
    target += fix;
  }
  moveContent(target);
  float dt = static_cast<float>(frameTime().unscaledDelta);
  // Blends in the content's real speed, after the limits, to smooth out jitter: a frame of 0.016 s
  // weighs 0.16, one of 0.1 s or more replaces the old speed.
  if (dt > 0)
    velocity_ = glm::mix(velocity_, (ct->anchoredPosition - before) / dt, std::min(1.0f, dt * 10));
}

void ScrollList::onEndDrag(const PointerEvent&) {
  dragging_ = false;
}

void ScrollList::onScroll(const PointerEvent& e) {
  RectTransform* ct = content.get();
  if (!ct) return;
  Vec2 d = e.scroll * scrollSensitivity;
  if (!vertical) d = Vec2(d.y, 0);  // a horizontal list scrolls sideways on the wheel
  // The wheel turned up shows what is above: the content moves down.
  Vec2 target = ct->anchoredPosition + Vec2(d.x, -d.y);
  moveContent(target);
  // The wheel stops dead at the edge, in elastic mode too.
  if (movementType != unrestricted) moveContent(ct->anchoredPosition + overshoot());
  velocity_ = Vec2(0);
}

void ScrollList::lateUpdate() {
  RectTransform* ct = content.get();
  if (!ct) return;
  float dt = static_cast<float>(frameTime().unscaledDelta);
  if (!dragging_ && dt > 0) {
    Vec2 fix = overshoot();
    Vec2 pos = ct->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == elastic && fix[axis] != 0) {
        // Spring back; the speed dies as the edge comes home.
        float k = elasticity > 0 ? std::min(1.0f, dt / elasticity) : 1.0f;
        // With elasticity 0.1 and a frame of 0.016 s, 50 past the edge moves back by 8. Such steps
        // shrink without end, so the last half unit is taken at once.
        pos[axis] += std::abs(fix[axis]) < 0.5f ? fix[axis] : fix[axis] * k;
        velocity_[axis] = 0;
      } else if (inertia && velocity_[axis] != 0) {
        pos[axis] += velocity_[axis] * dt;
        // The power makes the slowing independent of frame rate: at 0.135, half a second keeps
        // about 0.37 of the speed.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
      } else {
        velocity_[axis] = 0;
      }
    }
    moveContent(pos);
    if (movementType == clamped) moveContent(ct->anchoredPosition + overshoot());
  }
  Vec2 now = normalizedPosition();
  if (now != reported_) {
    // reported_ starts at -1, which normalizedPosition() cannot return, so the first pass records
    // the position without calling anyone.
    bool first = reported_.x < 0;
    reported_ = now;
    if (!first) onValueChanged.invoke(std::to_string(now.x) + "," + std::to_string(now.y));
  }
}

}  // namespace hf
