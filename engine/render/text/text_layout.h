#pragma once
// Text layout: rich text set into a box as lines of glyphs, with the geometry of every character
// and the textured quads that draw it.
//
// Units: "label units" are the label's own space (design pixels on a canvas), y up. pixelScale is
// screen pixels per label unit; glyphs are rasterised at that resolution so the type is crisp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/math.h"

namespace hf {

class FontLibrary;

enum class HorizontalAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

struct TextStyle {
  std::string font = "sans";  // a family of the font library
  std::string language;       // "ja", "ko": which CJK faces serve; empty: the library's default
  float size = 36;            // label units per em
  // Shrinks the size to the largest in [minSize, maxSize] (steps of 1/64 unit) at which the text
  // fits the box without breaking inside a word; minSize when none fits.
  bool autoSize = false;
  float minSize = 18, maxSize = 72;
  Color color;  // linear
  bool bold = false, italic = false;
  HorizontalAlign align = HorizontalAlign::left;
  VerticalAlign verticalAlign = VerticalAlign::top;
  bool wrap = true;       // break lines to the box's width
  bool richText = true;   // read tags (see rich_text.h)
  float lineSpacing = 1;  // multiple of the font's line height
  float tracking = 0;     // extra space after each character, in em
  int maxVisible = -1;    // characters drawn from the start; -1 draws all
};

// One character of the text (tags excluded; a <br> counts as a '\n').
struct CharGeometry {
  char32_t codePoint = 0;
  std::uint32_t source = 0;  // byte offset in the text
  int line = 0;
  bool visible = false;  // has ink (not a space or line break)
  bool shown = false;    // visible and within maxVisible
  bool missing = false;  // no face of the family has it; drawn as the empty box
  Vec2 origin;           // pen on the baseline
  float advance = 0;
  Vec2 cellMin, cellMax;  // advance by ascent and descent of its size
  Vec2 quadMin, quadMax;  // the ink's quad; equal to origin for a character without ink
  Color color;
  bool tagColor = false;  // coloured by a tag rather than the style
  float size = 0;
  std::string_view face;  // family of the face that drew it
};

struct TextLine {
  int first = 0, count = 0;  // characters, line break included
  float baseline = 0;
  float ascent = 0, descent = 0;  // descent negative
  float left = 0, width = 0;      // trailing spaces excluded
};

// A textured quad for a 2D batch: uvMin at min (bottom left), uvMax at max.
struct TextQuad {
  Vec2 min, max;
  Vec2 uvMin, uvMax;
  int page = 0;  // atlas page
  Color color;
  bool tagColor = false;
  int character = 0;  // index into chars
};

struct TextLayout {
  std::vector<CharGeometry> chars;
  std::vector<TextLine> lines;
  std::vector<TextQuad> quads;
  float size = 0;             // the size used (after auto-size)
  Vec2 boundsMin, boundsMax;  // union of the lines' boxes
  int missingGlyphs = 0;
  bool fits = true;                   // within the box, no word broken
  std::uint64_t atlasGeneration = 0;  // quads are stale once the atlas's generation moves on
};

// Lays text out in the box (boxMin its bottom-left corner, label units).
TextLayout layoutText(std::string_view text, const TextStyle& style, Vec2 boxMin, Vec2 boxSize,
                      float pixelScale = 1);
TextLayout layoutText(std::string_view text, const TextStyle& style, Vec2 boxMin, Vec2 boxSize,
                      float pixelScale, FontLibrary& fonts);

// The size the text takes unwrapped, or wrapped at maxWidth when that is above 0 (label units).
Vec2 measureText(std::string_view text, const TextStyle& style, float maxWidth = 0);

}  // namespace hf
