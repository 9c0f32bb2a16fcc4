#pragma once
// What the player sees and where a finger lands, read from the game as it is this frame: the
// view the room camera is in, where an object is on the screen, what a touch-down at a screen
// point reaches (found as the touch loop finds it), and how large a target's tap area is.
// Screen points are pixels from the bottom left.
#include <optional>
#include <string>

#include "core/math.h"

namespace hf {
class Object;
class Runtime;
}  // namespace hf
class Touch_Event;

enum class SolveView { world, zoom, closeUp };

// "the world view", "the zoom", "the close-up".
const char* viewName(SolveView view);

// Where a touch-down lands: on the interface, or on a room object (which may take no taps), or
// on nothing.
struct Landing {
  hf::Object* interface = nullptr;  // the topmost interface element that catches it
  hf::Object* object = nullptr;     // the room object the touch loop's ray meets first
  Touch_Event* handler = nullptr;   // what the touch loop calls on it; null when nothing
  bool answered = false;            // the handler, or a board reading the pointer, takes it
  hf::Vec3 point{0};                // where the ray meets the object, world units
};

// A socket of the neighbour-move board has no handler of its own: the board reads the pointer
// and takes the socket it meets.
bool boardReadsTouch(const hf::Object& target);

// How far the touch still reaches the target from a screen point, in pixels each way.
struct TapArea {
  float left = 0, right = 0, down = 0, up = 0;
  float width() const { return left + right; }
  float height() const { return down + up; }
};

class SolveScreen {
 public:
  SolveScreen(hf::Runtime& runtime, hf::Vec2 size) : runtime_(runtime), size_(size) {}

  hf::Vec2 size() const { return size_; }
  SolveView view() const;
  // The zoom levels open (0 in the world view).
  int zoomDepth() const;
  // The object whose tap zoomed the camera in last, or the one lifted into the close-up; null in
  // the world view.
  hf::Object* viewOwner() const;

  // An object's point on the screen through the camera the touch loop uses: its collider's
  // centre, or its position when it has none. Empty when it is behind the camera.
  std::optional<hf::Vec2> project(const hf::Object& object) const;
  // A world point on the screen, the same way.
  std::optional<hf::Vec2> projectPoint(hf::Vec3 world) const;
  bool onScreen(hf::Vec2 p) const;
  // The target's tap area: the box around its collider as the touch loop's camera sees it, as
  // (min, max) screen points. Empty without a collider, or when part of it is behind the camera.
  std::optional<std::pair<hf::Vec2, hf::Vec2>> tapBox(const hf::Object& object) const;

  Landing landing(hf::Vec2 p) const;
  // Whether a touch-down at p reaches the target's own handler.
  bool reaches(hf::Vec2 p, const hf::Object& target) const;
  // The target's tap area through p, which must reach it.
  TapArea measure(hf::Vec2 p, const hf::Object& target) const;

  // A point of an interface element where the topmost element catching touches is it or inside
  // it: its centre when free, else the nearest free point of a grid over it. Empty when it is
  // hidden or covered all over.
  std::optional<hf::Vec2> pointOn(const hf::Object& element) const;
  // Whether the topmost interface element that catches a touch at p is the element or inside it.
  bool catches(hf::Vec2 p, const hf::Object& element) const;
  // The element's rectangle on the screen (min, max); empty without one.
  std::optional<std::pair<hf::Vec2, hf::Vec2>> rectOf(const hf::Object& element) const;

 private:
  // Screen pixels from p along dir (a unit vector) for which the touch still reaches the target.
  float reach(hf::Vec2 p, hf::Vec2 dir, const hf::Object& target) const;

  hf::Runtime& runtime_;
  hf::Vec2 size_;
};

// The object's path from the room's root when it is in the room, else from the scene.
std::string roomPath(const hf::Object& object);
