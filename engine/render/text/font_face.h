#pragma once
// One face of a font file, opened through FreeType. Layout reads metrics in em (font units over
// units per em); the glyph cache rasterises at a pixel size.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/text/pair_kerning.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace hf {

// A rasterised glyph: 8-bit coverage rows top to bottom, placed by its bearing from the pen on the
// baseline (pixels, y up).
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;
  std::vector<std::uint8_t> coverage;
};

class FontFace {
 public:
  // Opens face `index` of the file; ok() tells whether that worked. A face stands in for a style
  // it lacks by emboldening or slanting outlines.
  FontFace(FT_LibraryRec_* library, const std::string& file, int index, std::string family,
           bool syntheticBold);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool ok() const { return face_ != nullptr; }
  const std::string& family() const { return family_; }
  const std::string& file() const { return file_; }
  int index() const { return index_; }
  std::uint32_t id() const { return id_; }

  // 0 when the face has no glyph for the code point.
  std::uint32_t glyphIndex(char32_t codePoint) const;
  // Em units.
  float advance(std::uint32_t glyph);
  float kerning(std::uint32_t left, std::uint32_t right) const;
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }  // negative
  float lineHeight() const { return lineHeight_; }

  // Rasterises at a size in pixels per em; slant shears for a synthetic italic.
  bool rasterise(std::uint32_t glyph, float pixelSize, bool slant, GlyphBitmap& out);

 private:
  FT_FaceRec_* face_ = nullptr;
  std::string family_, file_;
  int index_ = 0;
  std::uint32_t id_ = 0;
  bool syntheticBold_ = false;
  float unitsPerEm_ = 1000;
  float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.2f;
  float setSize_ = 0;
  std::unordered_map<std::uint32_t, float> advances_;
  PairKerning kern_;
};

}  // namespace hf
