/*
 * Lays text out in a box in three stages. prepare() turns the text into items with glyphs and
 * measures in em, breakLines() splits them into lines for a width in em, and place() turns the
 * lines into positions and quads in label units, rasterising glyphs on the way. Because the first
 * two stages do not depend on the final size, chooseSize() can try many sizes on one set of items.
 * Items and the resulting chars share their indices, which quads and lines refer to.
 */
#include "render/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "render/text/font_face.h"
#include "render/text/font_library.h"
#include "render/text/line_break.h"
#include "render/text/rich_text.h"

namespace hf {
namespace {

// Measures below are in em of the style's size, so one preparation serves every trial size.
struct Item {
  RichChar rc;
  ResolvedGlyph glyph;
  float advance = 0;     // tracking included
  float kernBefore = 0;  // with the previous item, dropped at a line's start
  // Descent is negative, as it lies below the baseline; gap is the extra space between two lines.
  float ascent = 0, descent = 0, gap = 0;
  bool space = false, newline = false, missing = false;
};

struct Span {
  int first = 0, end = 0;  // items, line break included
  float width = 0;         // trailing spaces excluded
  float ascent = 0, descent = 0, gap = 0;
};

struct Lines {
  std::vector<Span> spans;
  int forcedBreaks = 0;  // breaks inside a word
  float width = 0, height = 0;
};

bool zeroWidth(char32_t c) {
  return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xAD;
}

std::vector<Item> prepare(std::string_view text, const TextStyle& style, FontLibrary& fonts) {
  // Tag sizes are divided by this, so a size of zero or less becomes 1, as it also does in
  // layoutText() and measureText().
  float base = style.size > 0 ? style.size : 1;
  std::vector<RichChar> chars = parseRichText(text, style.color, base, style.bold, style.richText);
  // The regular face sets the line metrics of every item, so bold, italic or fallback glyphs do
  // not change the line height; only a size tag does.
  FontFace* metrics = fonts.primary(style.font, style.language, false, false);
  std::vector<Item> items(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    Item& it = items[i];
    it.rc = chars[i];
    it.rc.italic = it.rc.italic || style.italic;  // the label's own style, as bold is
    char32_t c = it.rc.codePoint;
    float s = it.rc.sizeScale;
    it.ascent = metrics->ascender() * s;
    it.descent = metrics->descender() * s;
    // What the line height holds beyond ascent and descent: 1.4 with an ascender of 1.0 and a
    // descender of -0.3 leaves 0.1.
    it.gap = (metrics->lineHeight() - metrics->ascender() + metrics->descender()) * s;
    it.newline = c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029;
    if (it.newline) continue;
    // Set before the zero-width test, so U+200B still offers a break although it gets no glyph and
    // no advance.
    it.space = linebreak::isBreakingSpace(c);
    char32_t shown = c == U'\t' ? U' ' : c;
    if (zeroWidth(c) || (c < 0x20 && c != U'\t')) continue;
    it.glyph = fonts.resolve(style.font, style.language, it.rc.bold, it.rc.italic, shown);
    it.missing = it.glyph.glyph == 0;
    float adv = it.glyph.face->advance(it.glyph.glyph);
    if (c == U'\t') adv *= 4;
    it.advance = (adv + style.tracking) * s;
    if (i > 0) {
      const Item& prev = items[i - 1];
      // Kerning applies only within one face and one size. An item skipped above has no glyph, so
      // nothing kerns across it.
      if (prev.glyph.face == it.glyph.face && prev.rc.sizeScale == s && prev.glyph.glyph) {
        it.kernBefore = it.glyph.face->kerning(prev.glyph.glyph, it.glyph.glyph) * s;
      }
    }
  }
  return items;
}

void measureSpan(const std::vector<Item>& items, Span& span) {
  span.ascent = span.descent = span.gap = 0;
  float x = 0;
  span.width = 0;
  for (int i = span.first; i < span.end; ++i) {
    const Item& it = items[static_cast<std::size_t>(i)];
    span.ascent = std::max(span.ascent, it.ascent);
    span.descent = std::min(span.descent, it.descent);
    span.gap = std::max(span.gap, it.gap);
    if (it.newline) continue;
    x += (i > span.first ? it.kernBefore : 0) + it.advance;
    // Spaces move x on, but width catches up only at the next non-space, so inner spaces count and
    // trailing ones do not.
    if (!it.space) span.width = x;
  }
}

// Greedy breaking: each line takes what fits and ends at the last place a line may end; a word
// longer than the line is cut where it overflows.
Lines breakLines(const std::vector<Item>& items, float limit, bool wrap, float lineSpacing) {
  Lines out;
  int n = static_cast<int>(items.size());
  for (int first = 0; first < n;) {
    int end = n;
    int breakAt = -1;  // where the line may end, the next one starting there
    bool ink = false;  // anything but spaces on the line so far
    float x = 0;
    // With a limit of 2 and advances of 0.5, "aaa bb" reaches 2 after the space. The first b would
    // make 2.5, so the line ends before it and keeps the space, with a width of 1.5.
    for (int i = first; i < n; ++i) {
      const Item& it = items[static_cast<std::size_t>(i)];
      if (it.newline) {
        end = i + 1;
        break;
      }
      float step = (i > first ? it.kernBefore : 0) + it.advance;
      if (!it.space) {
        if (ink) {
          const Item& prev = items[static_cast<std::size_t>(i - 1)];
          // Noted before the overflow test, so the very item that overflows can start the next
          // line.
          if (prev.space || linebreak::canBreakBetween(prev.rc.codePoint, it.rc.codePoint)) {
            breakAt = i;
          }
        }
        // Spaces hang past the edge; only ink overflows.
        if (wrap && ink && x + step > limit * 1.0001f) {
          if (breakAt > first) {
            end = breakAt;
          } else {
            // Ink was seen before i, so end lies past first and the outer loop always moves on,
            // even when the limit is narrower than one glyph.
            end = i;
            ++out.forcedBreaks;
          }
          break;
        }
        ink = true;
      }
      x += step;
    }
    out.spans.push_back({first, end});
    first = end;
  }
  // After a final line break comes an empty line of its own.
  if (n > 0 && items.back().newline) out.spans.push_back({n, n});

  for (std::size_t k = 0; k < out.spans.size(); ++k) {
    Span& s = out.spans[k];
    measureSpan(items, s);
    if (s.first == s.end) {  // an empty last line takes the metrics of the break before it
      const Item& prev = items.back();
      s.ascent = prev.ascent, s.descent = prev.descent, s.gap = prev.gap;
    }
    out.width = std::max(out.width, s.width);
  }
  if (!out.spans.empty()) {
    // The first ascent and the last descent, plus the distances between baselines, which alone are
    // scaled by lineSpacing. Two lines with ascent 1, descent -0.25 and gap 0.1 make 1.25 + 1.35 =
    // 2.6 em at spacing 1.
    out.height = out.spans.front().ascent - out.spans.back().descent;
    for (std::size_t k = 1; k < out.spans.size(); ++k) {
      const Span& a = out.spans[k - 1];
      const Span& b = out.spans[k];
      out.height += (-a.descent + b.ascent + std::max(a.gap, b.gap)) * lineSpacing;
    }
  }
  return out;
}

bool fitsBox(const Lines& lines, float size, Vec2 box, bool wrap) {
  // A cut word counts as not fitting, which makes chooseSize() go on to smaller sizes until words
  // stay whole. The width is tested only without wrapping, since breakLines() has already broken
  // wrapped lines at the limit.
  if (lines.forcedBreaks > 0) return false;
  if (!wrap && lines.width * size > box.x * 1.0001f) return false;
  return lines.height * size <= box.y * 1.0001f;
}

float chooseSize(const std::vector<Item>& items, const TextStyle& style, Vec2 box) {
  // At least 0.5, so the division by size below is never by zero; hi is then kept from falling
  // under lo.
  float lo = std::max(0.5f, std::min(style.minSize, style.maxSize));
  float hi = std::max(lo, style.maxSize);
  auto fits = [&](float size) {
    return fitsBox(breakLines(items, box.x / size, style.wrap, style.lineSpacing), size, box,
                   style.wrap);
  };
  if (fits(hi)) return hi;
  // Nothing in the range fits, so the smallest size is used and layoutText() reports fits as
  // false.
  if (!fits(lo)) return lo;
  // From here lo fits and hi does not, and each trial keeps it so; returning lo therefore gives a
  // size that was tested. A range of 10 to 40 takes 11 trials.
  while (hi - lo > 1.0f / 64) {
    float mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

// Rounds to whole device pixels: 10.3 at a scale of 2 is 20.6 pixels, becomes 21 and returns as
// 10.5.
float snap(float v, float pixelScale) {
  return std::round(v * pixelScale) / pixelScale;
}

void place(TextLayout& out, const std::vector<Item>& items, const Lines& lines,
           const TextStyle& style, Vec2 boxMin, Vec2 boxSize, float ps, FontLibrary& fonts) {
  float size = out.size;
  float top = boxMin.y + boxSize.y;
  float height = lines.height * size;
  // y grows upward, so top is the upper edge: a text 40 high in a box of 100 starts at 70 and ends
  // at 30. Text higher than the box sticks out equally on both sides.
  if (style.verticalAlign == VerticalAlign::middle) top = boxMin.y + (boxSize.y + height) / 2;
  if (style.verticalAlign == VerticalAlign::bottom) top = boxMin.y + height;
  out.chars.resize(items.size());
  out.quads.clear();
  out.boundsMin = Vec2(std::numeric_limits<float>::max());
  out.boundsMax = Vec2(std::numeric_limits<float>::lowest());
  float baseline = top;
  for (std::size_t k = 0; k < lines.spans.size(); ++k) {
    const Span& s = lines.spans[k];
    if (k == 0) {
      baseline = top - s.ascent * size;
    } else {
      const Span& a = lines.spans[k - 1];
      baseline -= (-a.descent + s.ascent + std::max(a.gap, s.gap)) * style.lineSpacing * size;
    }
    // Only the copy used for drawing is snapped; baseline keeps its exact value, so rounding does
    // not add up from line to line.
    float y = snap(baseline, ps);
    float width = s.width * size;
    float left = boxMin.x;
    if (style.align == HorizontalAlign::center) left = boxMin.x + (boxSize.x - width) / 2;
    if (style.align == HorizontalAlign::right) left = boxMin.x + boxSize.x - width;
    left = snap(left, ps);
    out.lines.push_back(
        {s.first, s.end - s.first, y, s.ascent * size, s.descent * size, left, width});
    out.boundsMin = glm::min(out.boundsMin, Vec2(left, y + s.descent * size));
    out.boundsMax = glm::max(out.boundsMax, Vec2(left + width, y + s.ascent * size));
    float pen = left;
    for (int i = s.first; i < s.end; ++i) {
      const Item& it = items[static_cast<std::size_t>(i)];
      CharGeometry& g = out.chars[static_cast<std::size_t>(i)];
      if (i > s.first) pen += it.kernBefore * size;
      float charSize = size * it.rc.sizeScale;
      g.codePoint = it.rc.codePoint;
      g.source = it.rc.source;
      g.line = static_cast<int>(k);
      g.origin = Vec2(pen, y);
      g.advance = it.advance * size;
      g.cellMin = Vec2(pen, y + it.descent * size);
      g.cellMax = Vec2(pen + g.advance, y + it.ascent * size);
      g.quadMin = g.quadMax = g.origin;
      g.color = it.rc.color;
      g.tagColor = it.rc.tagColor;
      g.size = charSize;
      g.missing = it.missing && !it.space && !it.newline;
      if (it.glyph.face) g.face = it.glyph.face->family();
      if (g.missing) ++out.missingGlyphs;
      pen += g.advance;
      if (it.space || it.newline || !it.glyph.face) continue;
      const GlyphImage* img = fonts.image(it.glyph, charSize * ps);
      if (!img || img->width == 0) continue;
      // The image may have been rasterised at another size than asked for, so its own rasterSize
      // sets the scale: a character of 20 units with a 40 pixel raster gives 0.5 units per raster
      // pixel.
      float k2 = charSize * ps / img->rasterSize / ps;  // raster pixels to label units
      float x0 = snap(g.origin.x + static_cast<float>(img->left) * k2, ps);
      float y1 = y + static_cast<float>(img->top) * k2;
      g.quadMin = Vec2(x0, y1 - static_cast<float>(img->height) * k2);
      g.quadMax = Vec2(x0 + static_cast<float>(img->width) * k2, y1);
      g.visible = true;
      // A negative maxVisible shows everything. The limit counts items, spaces and breaks
      // included, and a hidden glyph keeps its geometry, so revealing text step by step never
      // moves it.
      g.shown = style.maxVisible < 0 || i < style.maxVisible;
      if (g.shown) {
        out.quads.push_back({g.quadMin, g.quadMax, img->region.uvMin, img->region.uvMax,
                             img->region.page, g.color, g.tagColor, i});
      }
    }
  }
  // Without lines the bounds still hold their extreme start values, so collapse them to a point.
  if (lines.spans.empty()) out.boundsMin = out.boundsMax = Vec2(boxMin.x, top);
}

}  // namespace

TextLayout layoutText(std::string_view text, const TextStyle& style, Vec2 boxMin, Vec2 boxSize,
                      float pixelScale) {
  return layoutText(text, style, boxMin, boxSize, pixelScale, FontLibrary::shared());
}

TextLayout layoutText(std::string_view text, const TextStyle& style, Vec2 boxMin, Vec2 boxSize,
                      float pixelScale, FontLibrary& fonts) {
  float ps = pixelScale > 0 ? pixelScale : 1;
  std::vector<Item> items = prepare(text, style, fonts);
  TextLayout out;
  out.size = style.autoSize ? chooseSize(items, style, boxSize) : style.size;
  if (out.size <= 0) out.size = 1;
  Lines lines = breakLines(items, boxSize.x / out.size, style.wrap, style.lineSpacing);
  out.fits = fitsBox(lines, out.size, boxSize, style.wrap);
  // Rasterising may fill the atlas, which then starts afresh; quads placed before that point at
  // pixels that are gone, so place everything once more into the fresh atlas.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::uint64_t generation = fonts.atlas().generation();
    // place() appends lines and counts missing glyphs up, so both start afresh for a second
    // attempt. The line breaks themselves do not depend on the atlas and are kept.
    out.lines.clear();
    out.missingGlyphs = 0;
    place(out, items, lines, style, boxMin, boxSize, ps, fonts);
    out.atlasGeneration = fonts.atlas().generation();
    if (out.atlasGeneration == generation) break;
  }
  return out;
}

Vec2 measureText(std::string_view text, const TextStyle& style, float maxWidth) {
  std::vector<Item> items = prepare(text, style, FontLibrary::shared());
  float size = style.size > 0 ? style.size : 1;
  // The width given here decides about wrapping, not style.wrap; zero or less measures unwrapped
  // lines. The size is style.size even when autoSize is set.
  bool wrap = maxWidth > 0;
  Lines lines = breakLines(items, wrap ? maxWidth / size : 0, wrap, style.lineSpacing);
  return Vec2(lines.width, lines.height) * size;
}

}  // namespace hf
