#pragma once
// ScrollList: a viewport over content that is larger, moved by dragging (with inertia after the
// release) and by the wheel. The content's edges are held to the viewport's: elastically (pulled
// past and springing back), clamped, or not at all. Put a RectMask on the viewport to cut the
// content to it. The content should be a child of the viewport.
#include "widgets/pointer.h"
#include "widgets/rect_transform.h"

namespace hf {

class ScrollList : public Component, public PointerHandler {
  HF_COMPONENT(ScrollList)

 public:
  enum Movement { unrestricted = 0, elastic = 1, clamped = 2 };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this object's rectangle
  bool horizontal = false, vertical = true;
  int movementType = elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // of the speed kept after one second
  float scrollSensitivity = 60;     // canvas units per wheel notch
  EventBinding onValueChanged;      // the normalized position, as "x,y"

  void describe(Fields& f) override;
  void lateUpdate() override;

  // 0..1 on each axis: (0, 0) shows the content's bottom left, (0, 1) its top left.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  Vec2 velocity() const { return velocity_; }
  void stopMovement() { velocity_ = Vec2(0); }

  bool handlesDrag() const override { return true; }
  bool handlesScroll() const override { return true; }
  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  void onScroll(const PointerEvent& e) override;

 private:
  RectTransform* view() const;
  bool bounds(LayoutRect& view, LayoutRect& content) const;
  // How far the content must move to sit inside the viewport's limits.
  Vec2 overshoot(Vec2 extraMove = Vec2(0)) const;
  void moveContent(Vec2 anchored);
  std::optional<Vec2> localPointer(Vec2 screen) const;

  bool dragging_ = false;
  Vec2 pointerStart_{0}, contentStart_{0};
  Vec2 velocity_{0};
  Vec2 reported_{-1};
};

}  // namespace hf
