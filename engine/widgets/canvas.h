#pragma once
// Canvas: the root of an interface tree, laid over the screen. Its rectangle is the screen in
// canvas units, and its Transform scales those to screen pixels, so the world space of every
// element under it is screen pixels from the bottom left.
//
// The canvas unit follows the design resolution (1080 x 1920 for a portrait game):
//   constantPixelSize   one unit is one pixel times scaleFactor
//   scaleWithScreen     the design is scaled to the screen by screenMatch:
//     matchWidthOrHeight  between matching the width (match 0) and the height (match 1), blended
//                         in log space
//     expand              the whole design fits: the canvas grows in the screen's longer direction
//     shrink              the design covers the screen: the canvas is cut in the other direction
// Expand keeps every element of a 1080 x 1920 layout on screen from 3:4 to 9:21.
#include "core/math.h"
#include "scene/component.h"

namespace hf {

class Canvas : public Component {
  HF_COMPONENT(Canvas)

 public:
  enum ScaleMode { constantPixelSize = 0, scaleWithScreen = 1 };
  enum ScreenMatch { matchWidthOrHeight = 0, expand = 1, shrink = 2 };

  int sortOrder = 0;  // canvases with a higher order draw over, and take touches before, others
  int scaleMode = scaleWithScreen;
  Vec2 referenceResolution{1080, 1920};
  int screenMatch = expand;
  float match = 0;        // for matchWidthOrHeight
  float scaleFactor = 1;  // for constantPixelSize

  void awake() override;
  void describe(Fields& f) override;

  // Screen pixels per canvas unit for a screen size.
  float scaleFor(Vec2 screen) const;
  // The scale of the last layout.
  float scale() const { return scale_; }
  // Fits the canvas to the screen: done by the widget system before each layout.
  void fitScreen(Vec2 screen);

 private:
  float scale_ = 1;
};

}  // namespace hf
