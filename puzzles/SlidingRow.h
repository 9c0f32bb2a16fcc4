#pragma once
// Rows of tiles seen through a window. A row is a ring: a slide moves the whole row by one tile's
// spacing, then the ring turns by one place so that the tile that left the window at one end
// comes back at the other. Only the tiles inside the window show their first child (the visible
// part); the tiles at the window's two ends are placed by coordinates, so a tile that wandered
// while hidden comes back in line as it enters.
//
// A button drives one row: it presses along a world axis and back, then slides the row's carrier
// by one spacing, then turns the ring and lets its stage check. Two locks, the manager's, keep one
// button cycle at a time: `isMoving` while a button presses, `isSlider` while a row slides.
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "puzzles/ChildList.h"
#include "room/Touch_Event.h"

namespace hf {
class Transform;
}

namespace puzzle {

using TileRow = std::vector<hf::Ref<hf::Transform>>;

// The last tile to the front / the front tile to the end.
void ringLastToFront(TileRow& row);
void ringFrontToEnd(TileRow& row);
// Shows the first child of the tiles at positions first..first + count - 1 and hides the others';
// then puts the tile at `first` at world coordinate `firstAt` and the one at the window's other
// end at `lastAt`, along world `axis` (0 x, 1 y), each keeping its other coordinates.
void showWindow(TileRow& row, int first, int count, int axis, float firstAt, float lastAt);

}  // namespace puzzle

// What the buttons of both window puzzles do; each stage names its row, its axes and its ring
// step.
class SlideRowButton : public Touch_Event {
 public:
  hf::Ref<hf::Transform> slider;  // the carrier of the row's tiles
  float slider_duration = 0.3f;
  float btn_duration = 0.1f;
  hf::EasingField curve;
  hf::Vec3 curPos{0};  // the button's world position at the press
  hf::Tween moveTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void ReturnToOriginalPosition();
  // The slide, after the button is back.
  void ObjectMove();
  // Hands the slide manager the row this button drives (the last set flag wins).
  virtual void CheckFloor() = 0;
  // At the end of the slide: the ring step, then the stage's check.
  virtual void ClearChecking() = 0;

  void describe(hf::Fields& f) override;

 protected:
  // The manager's two locks.
  virtual bool& pressLock() = 0;
  virtual bool& slideLock() = 0;
  // In world units.
  virtual hf::Vec3 pressOffset() const = 0;
  virtual hf::Vec3 slideOffset() const = 0;
};
