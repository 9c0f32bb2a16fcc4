#pragma once
// A line of text in an installed font, as SVG path data: the glyph outlines laid out along one
// baseline with the font's pair kerning and optional tracking.
//
// Units are pixels at `size` pixels per em, x to the right and y down (SVG's way), with the pen
// starting at x 0 on the baseline y 0. Glyphs keep the font's own winding, so the path fills
// correctly with the non-zero rule.
#include <string>

namespace wordmark {

struct FontRequest {
  std::string family;          // a fontconfig family, e.g. "Noto Serif Display"
  std::string style = "Bold";  // a fontconfig style name of that family
};

struct TextRun {
  std::string text;    // UTF-8
  float size = 300;    // pixels per em
  float tracking = 0;  // extra space after each character, in em
};

struct Box {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  float width() const { return maxX - minX; }
  float height() const { return maxY - minY; }
};

struct GlyphPaths {
  std::string data;   // SVG path data ("M.. L.. Q.. C.. Z" commands)
  Box ink;            // the outlines' bounding box
  float advance = 0;  // the pen's position after the last glyph
  std::string file;   // the font file used, and the face within it
  int faceIndex = 0;
};

// Finds the font and lays out the run. Returns false with a sentence in `error` when the family
// or style is not installed (fontconfig substitutes another family; that counts as not found), or
// when the font lacks a character of the text.
bool layoutText(const FontRequest& font, const TextRun& run, GlyphPaths& out, std::string& error);

}  // namespace wordmark
