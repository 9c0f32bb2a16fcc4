/*
 * Turns a line of text into SVG path data by asking fontconfig for the font file and FreeType for
 * the glyph outlines. layoutText drives it: findFont gives a file and face index, sfntTable hands
 * the face's raw GPOS table to the kerning, and a loop over the characters moves a pen along the
 * baseline. For each outline glyph, writeGlyph lets FreeType call back into a PathWriter, which
 * appends path commands to the shared output string and grows the ink box. Glyphs are loaded in
 * font units, and a single scale factor turns outlines, kerning and advances into pixels.
 */
#include "glyph_paths.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/text/pair_kerning.h"
#include "render/text/utf8.h"

namespace wordmark {
namespace {

// Walks through the property's values by index until fontconfig has no more, since a font can list
// several family or style names, for instance in different languages. Case is ignored.
bool hasValue(FcPattern* p, const char* object, const std::string& wanted) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(p, object, i, &value) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(value), wanted.c_str()) == 0) return true;
  }
  return false;
}

// The file and face index of a family in a style. A collection (.ttc) holds one face for each
// region, so the index matters as much as the file.
bool findFont(const FontRequest& font, std::string& file, int& index, std::string& error) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(font.style.c_str()));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // FcFontMatch returns the closest font it has, not necessarily the one asked for, so the match
  // is accepted below only when its own family and style carry the requested names.
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  bool found = false;
  FcChar8* path = nullptr;
  if (match && hasValue(match, FC_FAMILY, font.family) && hasValue(match, FC_STYLE, font.style) &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    // The path string belongs to the match pattern, so it is copied before the pattern is
    // destroyed.
    file = reinterpret_cast<const char*>(path);
    index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    found = true;
  }
  if (match) FcPatternDestroy(match);
  FcConfigDestroy(config);
  if (!found) error = fmt::format("the font \"{}\" {} is not installed", font.family, font.style);
  return found;
}

// FreeType is asked twice: with no buffer it reports the table's length, then it fills a buffer of
// that size. A missing or empty table gives an empty vector.
std::vector<std::uint8_t> sfntTable(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return {};
  std::vector<std::uint8_t> data(length);
  if (FT_Load_Sfnt_Table(face, tag, 0, data.data(), &length) != 0) return {};
  return data;
}

// Writes one glyph's contours, moved to the pen and scaled from font units to pixels.
struct PathWriter {
  std::string* out;
  float scale, penX;
  bool open = false;
  Box* ink;
  bool inked = false;

  std::string point(const FT_Vector* v) {
    // Font units have y up and SVG has y down, hence the minus. With scale 0.3 and the pen at 100,
    // the font point (500, 700) becomes (250, -210).
    float x = penX + v->x * scale, y = -v->y * scale;
    // The first point starts the box; growing it from its zeros would wrongly take in the origin.
    if (!inked) *ink = {x, y, x, y};
    inked = true;
    ink->minX = std::min(ink->minX, x), ink->maxX = std::max(ink->maxX, x);
    ink->minY = std::min(ink->minY, y), ink->maxY = std::max(ink->maxY, y);
    return fmt::format("{:.2f} {:.2f}", x, y);
  }
  static PathWriter& of(void* user) { return *static_cast<PathWriter*>(user); }
  static int moveTo(const FT_Vector* to, void* user) {
    PathWriter& w = of(user);
    // FreeType reports no end of contour, so the next move closes the one before it, and
    // writeGlyph closes the last.
    if (w.open) *w.out += "Z";
    *w.out += "M" + w.point(to);
    w.open = true;
    return 0;
  }
  static int lineTo(const FT_Vector* to, void* user) {
    *of(user).out += "L" + of(user).point(to);
    return 0;
  }
  static int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    PathWriter& w = of(user);
    *w.out += "Q" + w.point(control) + " " + w.point(to);
    return 0;
  }
  static int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    PathWriter& w = of(user);
    *w.out += "C" + w.point(c1) + " " + w.point(c2) + " " + w.point(to);
    return 0;
  }
};

// Control points can stray outside the curve; the box is of the outline's points and controls,
// which is what a renderer needs to leave room for.
void writeGlyph(FT_Outline& outline, float scale, float penX, GlyphPaths& out, bool& inked) {
  Box box;
  PathWriter writer{&out.data, scale, penX, false, &box};
  // Zeroed shift and delta make FreeType pass the coordinates on unchanged.
  FT_Outline_Funcs funcs{};
  funcs.move_to = &PathWriter::moveTo;
  funcs.line_to = &PathWriter::lineTo;
  funcs.conic_to = &PathWriter::conicTo;
  funcs.cubic_to = &PathWriter::cubicTo;
  FT_Outline_Decompose(&outline, &funcs, &writer);
  if (writer.open) out.data += "Z";
  // A glyph without contours, such as a space, must not add its zero box to the ink.
  if (!writer.inked) return;
  if (!inked) out.ink = box;
  inked = true;
  out.ink.minX = std::min(out.ink.minX, box.minX), out.ink.maxX = std::max(out.ink.maxX, box.maxX);
  out.ink.minY = std::min(out.ink.minY, box.minY), out.ink.maxY = std::max(out.ink.maxY, box.maxY);
}

}  // namespace

bool layoutText(const FontRequest& font, const TextRun& run, GlyphPaths& out, std::string& error) {
  out = {};
  if (!findFont(font, out.file, out.faceIndex, error)) return false;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 ||
      FT_New_Face(library, out.file.c_str(), out.faceIndex, &face) != 0) {
    error = fmt::format("cannot open {} (face {})", out.file, out.faceIndex);
    if (library) FT_Done_FreeType(library);
    return false;
  }
  hf::PairKerning kerning(sfntTable(face, TTAG_GPOS));
  float scale = run.size / face->units_per_EM;
  float pen = 0;
  bool inked = false;
  // Zero means no glyph yet; it cannot be mistaken for a laid-out glyph, because index 0 is
  // refused below as a missing character.
  std::uint32_t previous = 0;
  bool ok = true;
  for (std::size_t pos = 0; pos < run.text.size();) {
    char32_t c = hf::utf8::next(run.text, pos);
    std::uint32_t glyph = FT_Get_Char_Index(face, c);
    if (glyph == 0) {
      error = fmt::format("{} has no character U+{:04X}", font.family, static_cast<unsigned>(c));
      ok = false;
      // Failures leave the loop instead of returning, so that the face and the library are still
      // released. The output then holds the glyphs laid out so far.
      break;
    }
    if (previous) pen += kerning.adjust(previous, glyph) * scale;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
      error = fmt::format("cannot load the glyph of U+{:04X}", static_cast<unsigned>(c));
      ok = false;
      break;
    }
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      writeGlyph(face->glyph->outline, scale, pen, out, inked);
    }
    // The advance is in font units because of FT_LOAD_NO_SCALE. At size 300 with 1000 units per
    // em, an advance of 600 and tracking 0.01 move the pen 180 + 3 = 183 pixels. The last glyph
    // gets its tracking too, so the final advance includes it.
    pen += face->glyph->advance.x * scale + run.tracking * run.size;
    previous = glyph;
  }
  out.advance = pen;
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return ok;
}

}  // namespace wordmark
