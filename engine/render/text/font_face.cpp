/*
 * Turns a FreeType face into metrics in em and coverage bitmaps. The constructor opens the file
 * and derives the line metrics; advance() and kerning() work in font units, so they do not depend
 * on the size that rasterise() last set on the same face. If opening fails, face_ stays null, the
 * default metrics remain, glyph lookups answer 0 and rasterise() returns false.
 */
#include "render/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include FT_ADVANCES_H

#include <cmath>
#include <cstring>

#include "core/log.h"

namespace hf {
namespace {

// Ids start at 1; FontLibrary::image() packs them into its cache key.
std::uint32_t nextId() {
  static std::uint32_t id = 0;
  return ++id;
}

std::vector<std::uint8_t> loadTable(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return {};
  std::vector<std::uint8_t> data(length);
  if (FT_Load_Sfnt_Table(face, tag, 0, data.data(), &length) != 0) return {};
  return data;
}

// A synthetic bold widens strokes by this fraction of the em.
constexpr float kEmboldenEm = 1.0f / 28.0f;
// A synthetic italic leans by this much (x per y).
constexpr float kSlant = 0.2f;

}  // namespace

FontFace::FontFace(FT_LibraryRec_* library, const std::string& file, int index, std::string family,
                   bool syntheticBold)
    : family_(std::move(family)),
      file_(file),
      index_(index),
      id_(nextId()),
      syntheticBold_(syntheticBold) {
  if (FT_New_Face(library, file.c_str(), index, &face_) != 0) {
    face_ = nullptr;
    log::warn("text: cannot open font {} (face {})", file, index);
    return;
  }
  unitsPerEm_ = face_->units_per_EM ? static_cast<float>(face_->units_per_EM) : 1000.0f;
  // The typographic metrics where the font says to use them, else the horizontal header's.
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  float asc = face_->ascender, desc = face_->descender, height = face_->height;
  // Version 0xFFFF marks a missing OS/2 table, and bit 7 of fsSelection is USE_TYPO_METRICS.
  if (os2 && os2->version != 0xFFFF && (os2->fsSelection & (1 << 7))) {
    asc = os2->sTypoAscender;
    desc = os2->sTypoDescender;
    height = static_cast<float>(os2->sTypoAscender - os2->sTypoDescender + os2->sTypoLineGap);
  }
  ascender_ = asc / unitsPerEm_;
  descender_ = desc / unitsPerEm_;
  // A line holds at least the span from ascender to descender: ascender 900, descender -300 and
  // height 1000 at 1000 units per em give 1.2.
  lineHeight_ = std::max(height, asc - desc) / unitsPerEm_;
  // GPOS pairs are read only when FreeType reports no kerning of its own; kerning() makes the same
  // choice.
  if (FT_HAS_KERNING(face_) == 0) kern_ = PairKerning(loadTable(face_, TTAG_GPOS));
}

FontFace::~FontFace() {
  if (face_) FT_Done_Face(face_);
}

std::uint32_t FontFace::glyphIndex(char32_t cp) const {
  return face_ ? FT_Get_Char_Index(face_, cp) : 0;
}

float FontFace::advance(std::uint32_t glyph) {
  auto it = advances_.find(glyph);
  if (it != advances_.end()) return it->second;
  FT_Fixed units = 0;
  float em = 0;
  if (face_ && FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &units) == 0) {
    em = static_cast<float>(units) / unitsPerEm_;
  }
  // Matches the widening in rasterise(), so that emboldened glyphs keep their gaps.
  if (syntheticBold_) em += kEmboldenEm;
  advances_.emplace(glyph, em);
  return em;
}

float FontFace::kerning(std::uint32_t left, std::uint32_t right) const {
  if (!face_ || left == 0 || right == 0) return 0;
  if (FT_HAS_KERNING(face_)) {
    FT_Vector k{};
    if (FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &k) != 0) return 0;
    return static_cast<float>(k.x) / unitsPerEm_;
  }
  return static_cast<float>(
             kern_.adjust(static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right))) /
         unitsPerEm_;
}

bool FontFace::rasterise(std::uint32_t glyph, float pixelSize, bool slant, GlyphBitmap& out) {
  out = {};
  if (!face_) return false;
  // The size is state of the FreeType face, so it is set again only when it changes. It is passed
  // in 1/64 points, and at 72 dpi a point is a pixel.
  if (setSize_ != pixelSize) {
    if (FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72)) {
      return false;
    }
    setSize_ = pixelSize;
  }
  // Light hinting aligns only vertical features to the pixel grid: crisp baselines and x-heights
  // while the shapes and the spacing stay the designer's.
  FT_Int32 flags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
  if (FT_Load_Glyph(face_, glyph, flags) != 0) return false;
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (syntheticBold_) {
      // The strength is in 1/64 pixel: at 28 pixels per em it is 64, one pixel.
      FT_Outline_Embolden(&slot->outline, std::lround(pixelSize * kEmboldenEm * 64));
    }
    if (slant) {
      // In 16.16 fixed point, x gains 0.2 of y: a point 10 pixels above the baseline moves 2 to
      // the right, one on it stays. Rendering turns the outline into a bitmap, so both changes
      // come before it.
      FT_Matrix shear{0x10000, static_cast<FT_Fixed>(kSlant * 0x10000), 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bm = slot->bitmap;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int row = 0; row < out.height; ++row) {
    // The pitch can exceed the width, so rows are copied one at a time into a packed buffer.
    const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
    std::memcpy(out.coverage.data() + static_cast<std::size_t>(row) * out.width, src,
                static_cast<std::size_t>(out.width));
  }
  return true;
}

}  // namespace hf
