#pragma once
// ImageView: a rectangle of colour or of a sprite, tinted by its colour.
//   simple   the sprite stretched over the rectangle (or fitted, keeping its shape)
//   sliced   nine parts: corners keep their size, edges stretch along, the middle both ways
//   filled   a part of the sprite from one edge, fillAmount (0..1) of the way: progress bars
#include "widgets/graphic.h"
#include "widgets/sprite.h"

namespace hf {

class ImageView : public Graphic {
  HF_COMPONENT(ImageView)

 public:
  enum Type { simple = 0, sliced = 1, filled = 2 };
  enum FillMethod { horizontal = 0, vertical = 1 };

  Sprite sprite;
  int type = simple;
  Vec4 border{0};         // sliced: left, bottom, right, top, in texels of the sprite
  float borderScale = 1;  // canvas units per texel of the border
  bool fillCenter = true;
  int fillMethod = horizontal;
  int fillOrigin = 0;  // 0: from the left or bottom edge, 1: from the right or top
  float fillAmount = 1;
  bool preserveAspect = false;
  Vec4 uvRect{0, 0, 1, 1};  // the sprite's part drawn: x, y, width, height (v up)

  void describe(Fields& f) override;
  void build(WidgetDrawList& out, const DrawContext& ctx) override;
  // The "fill" channel: fillAmount.
  std::optional<float> tweenFloat(std::string_view name) const override;
  void setTweenFloat(std::string_view name, float value) override;

 private:
  void buildSliced(WidgetDrawList& out, const DrawContext& ctx, Vec2 min, Vec2 max, Color c);
};

}  // namespace hf
