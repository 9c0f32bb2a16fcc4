#pragma once
// RectTransform: the anchored rectangle of an interface element, beside its object's Transform.
//
// The rectangle is placed in its parent's rectangle: the anchors (0..1 of the parent) give a
// reference area, the size is that area's size plus sizeDelta, and the pivot (0..1 of the own
// rectangle) sits at the anchors' point for the pivot plus anchoredPosition. With both anchors at
// one point the element keeps its size; with anchors apart it stretches with the parent.
//
// Units are canvas units (design pixels). The widget system lays the tree out before it handles
// input and before it draws, and writes the pivot's place into the Transform's local x and y. A
// Transform moved by other code (a tween, say) moves anchoredPosition with it.
#include <optional>

#include "core/math.h"
#include "scene/component.h"

namespace hf {

struct LayoutRect {
  Vec2 min{0}, size{0};
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

class RectTransform : public Component {
  HF_COMPONENT(RectTransform)

 public:
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{100, 100};

  void describe(Fields& f) override;

  // Edges from the anchors' corners: bottom left (offsetMin) and top right (offsetMax).
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
  void setOffsets(Vec2 min, Vec2 max);
  // Fills the parent, inset by the offsets.
  void stretch(Vec2 insetMin = Vec2(0), Vec2 insetMax = Vec2(0));
  // Keeps the anchors and sets the size the rectangle will have in the present parent.
  void setSize(Vec2 size);

  // The rectangle in its own space (the pivot at the origin), as last laid out.
  LayoutRect rect() const { return rect_; }
  Vec2 size() const { return rect_.size; }
  // Corners in screen pixels: bottom left, bottom right, top right, top left.
  void screenCorners(Vec2 out[4]) const;
  // The screen point seen on this element's plane, in its own space; empty when the element is
  // turned edge-on to the screen.
  std::optional<Vec2> screenToLocal(Vec2 screen) const;
  bool containsScreenPoint(Vec2 screen) const;

  // Where this rectangle lies in a parent rectangle (in the parent's space), from the fields
  // alone: what the next layout will give.
  LayoutRect placeIn(const LayoutRect& parent) const;

  // Layout, done by the widget system: places this rectangle in the parent's (given in the
  // parent's own space) and moves the Transform to the pivot.
  void applyLayout(const LayoutRect& parent);
  // For a root, whose space the widget system sets directly.
  void setRect(const LayoutRect& rect) { rect_ = rect; }

 private:
  LayoutRect rect_;
  Vec2 written_{0};  // the local x, y last written, to see moves made by others
  bool placed_ = false;
};

}  // namespace hf
