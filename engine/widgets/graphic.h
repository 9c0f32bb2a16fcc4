#pragma once
// Graphic: the base of every element that draws (images, labels). It has a colour and may catch
// touches (raycastTarget): the topmost graphic under a touch decides what the touch reaches.
// Tweens and clips reach its colour through the "color" channel.
#include "core/math.h"
#include "motion/tweenable.h"
#include "scene/component.h"
#include "widgets/draw_list.h"

namespace hf {

class RectTransform;

class Graphic : public Component, public Tweenable {
 public:
  Color color;  // linear
  bool raycastTarget = true;

  void describe(Fields& f) override;

  // The rectangle it fills; may be null on an object without one.
  RectTransform* rectTransform() const;

  // A colour the controls multiply in for their states (pressed, disabled).
  void setTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }
  Color drawColor() const;

  std::optional<Color> tweenColor(std::string_view name) const override;
  void setTweenColor(std::string_view name, Color value) override;

  // Adds the graphic's quads. Called only while it is enabled and its object active.
  virtual void build(WidgetDrawList& out, const DrawContext& ctx) = 0;

 private:
  Color tint_{1, 1, 1, 1};
};

}  // namespace hf
