#include "widgets/label.h"

#include <cmath>

#include "render/text/font_library.h"
#include "widgets/rect_transform.h"

namespace hf {

void Label::describe(Fields& f) {
  Graphic::describe(f);
  f("text", text_);
  f("font", style.font);
  f("language", style.language);
  f("fontSize", style.size);
  f("autoSize", style.autoSize);
  f("minSize", style.minSize);
  f("maxSize", style.maxSize);
  f("bold", style.bold);
  f("italic", style.italic);
  f("align", style.align);
  f("verticalAlign", style.verticalAlign);
  f("wrap", style.wrap);
  f("richText", style.richText);
  f("lineSpacing", style.lineSpacing);
  f("tracking", style.tracking);
  f("maxVisible", style.maxVisible);
  f("shadowColor", shadowColor);
  f("shadowOffset", shadowOffset);
}

namespace {
bool sameStyle(const TextStyle& a, const TextStyle& b) {
  return a.font == b.font && a.language == b.language && a.size == b.size &&
         a.autoSize == b.autoSize && a.minSize == b.minSize && a.maxSize == b.maxSize &&
         a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.align == b.align &&
         a.verticalAlign == b.verticalAlign && a.wrap == b.wrap && a.richText == b.richText &&
         a.lineSpacing == b.lineSpacing && a.tracking == b.tracking && a.maxVisible == b.maxVisible;
}
}  // namespace

bool Label::stale(Vec2 boxMin, Vec2 boxSize, float pixelScale) const {
  return !laidOut_ || keptText_ != text_ || !sameStyle(keptStyle_, style) || keptMin_ != boxMin ||
         keptSize_ != boxSize || keptScale_ != pixelScale ||
         layout_.atlasGeneration != FontLibrary::shared().atlas().generation();
}

const TextLayout& Label::layout() {
  LayoutRect r;
  if (RectTransform* rt = rectTransform()) r = rt->rect();
  // Colour is applied when drawing, so the kept layout serves every tint.
  style.color = Color(1, 1, 1, 1);
  if (stale(r.min, r.size, pixelScale_)) {
    layout_ = layoutText(text_, style, r.min, r.size, pixelScale_);
    keptText_ = text_;
    keptStyle_ = style;
    keptMin_ = r.min;
    keptSize_ = r.size;
    keptScale_ = pixelScale_;
    laidOut_ = true;
  }
  return layout_;
}

Vec2 Label::preferredSize(float maxWidth) const {
  return measureText(text_, style, maxWidth);
}

void Label::build(WidgetDrawList& out, const DrawContext& ctx) {
  // Rasterise for the pixels on screen, rounded so tiny scale changes keep the layout.
  pixelScale_ = std::round(ctx.pixelScale * 256) / 256;
  if (pixelScale_ <= 0) pixelScale_ = 1;
  const TextLayout& t = layout();
  Color base = drawColor();
  Color tint = this->tint();
  if (shadowColor.a > 0) {
    // Whole pixels, so the shadow is as crisp as the text.
    Vec2 d = glm::round(shadowOffset * pixelScale_) / pixelScale_;
    Color c = shadowColor;
    c.a *= base.a;
    for (const TextQuad& q : t.quads) {
      addQuad(out, ctx, q.min + d, q.max + d, q.uvMin, q.uvMax, c, nullptr, q.page);
    }
  }
  for (const TextQuad& q : t.quads) {
    // A tag's colour stands for the label's own, under the label's opacity and tint.
    Color c = base;
    if (q.tagColor) {
      c = Color(q.color.r * tint.r, q.color.g * tint.g, q.color.b * tint.b, q.color.a * base.a);
    }
    addQuad(out, ctx, q.min, q.max, q.uvMin, q.uvMax, c, nullptr, q.page);
  }
}

}  // namespace hf
