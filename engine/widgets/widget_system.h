#pragma once
// The interface of a runtime: lays out its canvases, takes pointer input and delivers it to the
// controls, and builds what the interface draws.
//
// Input: the owner of the device's input calls pointerDown/Move/Up (screen pixels, origin bottom
// left) in the frame's input phase. A press goes to the topmost graphic under the pointer that
// catches touches (a raycast target whose groups block raycasts) and from it to the nearest
// enabled handler above it; a graphic with no handler above it, like a full-screen blocker,
// catches the press and nothing happens. Everything is looked up when the event comes, so an
// element shown in one frame catches touches from the next input on.
#include <map>
#include <optional>
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "widgets/draw_list.h"

namespace hf {

class Runtime;
class Object;
class Canvas;
class Component;
class Graphic;
class RectTransform;
class PointerHandler;

class WidgetSystem {
 public:
  explicit WidgetSystem(Runtime& runtime) : runtime_(&runtime) {}

  // The interface of a runtime, made on first use.
  static WidgetSystem& of(Runtime& runtime);

  // The game's screen in pixels (1080 x 1920 until set).
  void setScreenSize(Vec2 pixels) { screen_ = pixels; }
  Vec2 screenSize() const { return screen_; }
  // Screen pixels a press must move before it becomes a drag.
  float dragThreshold = 10;

  // Lays out every canvas for the present screen (done before input and drawing; call it after
  // changing rectangles when their results are read in the same frame).
  void layout();

  // The topmost graphic under a screen point that catches touches; null when none.
  Graphic* raycast(Vec2 screen);
  bool isPointerOverInterface(Vec2 screen) { return raycast(screen) != nullptr; }
  // Whether a pointer that is down is over the interface where it is now.
  bool isPointerOverInterface(int pointerId);
  // A screen point in a panel's own space (empty when the panel is edge-on).
  std::optional<Vec2> screenToPanel(RectTransform& panel, Vec2 screen);

  void pointerDown(int pointerId, Vec2 screen);
  void pointerMove(int pointerId, Vec2 screen);
  void pointerUp(int pointerId, Vec2 screen);
  // The press ends without a click (the system took the touch).
  void pointerCancel(int pointerId);
  void cancelAll();
  void scroll(Vec2 screen, Vec2 notches);
  // Takes the device's touches of this frame (and its wheel) and screen size. Every runtime's
  // interface does this in the input phase, after the device has read its input.
  void feedDeviceInput();

  // This frame's quads, built on the first call in a frame (after layout).
  const WidgetDrawList& drawList();
  void buildDrawList(WidgetDrawList& out);

 private:
  struct Pointer {
    Vec2 position{0}, pressPosition{0};
    Ref<Component> press, drag;
    bool dragging = false;
    bool eligibleForClick = false;
    bool inside = false;
  };
  std::vector<Canvas*> canvases();
  Component* handlerAt(Vec2 screen, bool (PointerHandler::*kind)() const);
  void dispatch(Component* target, const char* what, auto&& call);

  Runtime* runtime_;
  Vec2 screen_{1080, 1920};
  std::map<int, Pointer> pointers_;
  WidgetDrawList list_;
  std::uint64_t listFrame_ = ~0ull;
};

// The handler part of a component, or null.
PointerHandler* pointerHandler(Component* component);

}  // namespace hf
