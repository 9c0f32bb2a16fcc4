#pragma once
// Pointer events of the interface. A component that wants them derives from PointerHandler too;
// the widget system sends each event to the nearest enabled handler of its kind at or above the
// topmost graphic under the pointer. Positions are screen pixels from the bottom left.
#include "core/math.h"

namespace hf {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};  // where the pointer went down
  Vec2 delta{0};          // movement since the previous event of this pointer
  Vec2 scroll{0};         // wheel notches (x right, y up), for scroll events
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Which events this handler takes. Presses: down, up, click. Drags: begin, drag, end, which
  // start once the pointer moves past the drag threshold.
  virtual bool handlesPress() const { return false; }
  virtual bool handlesDrag() const { return false; }
  virtual bool handlesScroll() const { return false; }

  virtual void onPointerDown(const PointerEvent&) {}
  // The press ended; a click follows when it ended over the same handler and no drag took it.
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  // The pointer that pressed moved on or off the handler's graphic while held.
  virtual void onPressInside(bool inside) {}
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
  virtual void onScroll(const PointerEvent&) {}
};

}  // namespace hf
