#pragma once
// Label: rich text in its rectangle (see render/text/rich_text.h for the tags). The layout is
// kept until the text, the style, the rectangle or the screen scale changes; its character
// geometry (in the label's own space) is what typing effects and "more" markers read.
#include <string>

#include "render/text/text_layout.h"
#include "widgets/graphic.h"

namespace hf {

class Label : public Graphic {
  HF_COMPONENT(Label)

 public:
  Label() { raycastTarget = false; }

  // The style's colour is the Graphic's colour; the rest is read from here.
  TextStyle style;
  // A copy of the text drawn under it, moved by shadowOffset (canvas units); none while the
  // shadow's alpha is 0. Tags' colours do not reach it.
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, -3};

  void describe(Fields& f) override;
  void build(WidgetDrawList& out, const DrawContext& ctx) override;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  // The layout for the present text, style and rectangle (laid out now if anything changed).
  const TextLayout& layout();
  int characterCount() { return static_cast<int>(layout().chars.size()); }
  // The size the text wants unwrapped, or wrapped at maxWidth (canvas units).
  Vec2 preferredSize(float maxWidth = 0) const;

 private:
  bool stale(Vec2 boxMin, Vec2 boxSize, float pixelScale) const;

  std::string text_;
  TextLayout layout_;
  bool laidOut_ = false;
  // What the kept layout was made from.
  std::string keptText_;
  TextStyle keptStyle_;
  Vec2 keptMin_{0}, keptSize_{0};
  float keptScale_ = 0;
  float pixelScale_ = 1;  // of the last draw
};

}  // namespace hf
