#pragma once
// The fonts of the game: named families, each a chain of faces tried in turn for every code point,
// found through the system's font configuration. Also owns the glyph atlas and its glyph cache.
//
// Families defined from the start:
//   "sans"   Noto Sans, then Noto Sans CJK (JP, or KR for Korean)
//   "serif"  Noto Serif, then Noto Serif CJK (JP or KR), then "sans"
// Each CJK collection file holds several faces; the face of the wanted region is picked by its
// index in the file, since the bare family name matches another region's face.
//
// One library serves the process (shared()); use it from the main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render/text/glyph_atlas.h"

namespace hf {

class FontFace;

// One link of a family's chain.
struct FontSource {
  std::string family;    // a system font family, e.g. "Noto Sans CJK JP"
  std::string language;  // empty: always in the chain; else only for this language ("ja", "ko")
  std::string file;      // optional: a font file opened directly instead of the family
  int index = 0;         // face in that file
};

// A face and glyph chosen for one code point.
struct ResolvedGlyph {
  FontFace* face = nullptr;  // never null once a family exists
  std::uint32_t glyph = 0;   // 0: no face of the chain has the code point
  bool slant = false;        // italic wanted but the face is upright: lean it
};

// A rasterised glyph in the atlas. Pixel measures are at rasterSize pixels per em.
struct GlyphImage {
  AtlasRegion region;
  int width = 0, height = 0;  // pixels; 0 for a glyph without ink
  int left = 0, top = 0;      // bitmap's top-left from the pen on the baseline, y up
  float rasterSize = 0;
};

class FontLibrary {
 public:
  // The atlas's pixel format and page size (see GlyphAtlas).
  explicit FontLibrary(AtlasFormat format = AtlasFormat::r8, int pageSize = 1024, int maxPages = 4);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static FontLibrary& shared();

  // Adds or replaces a family. After its own links the chain goes on into the fallback family.
  void defineFamily(std::string name, std::vector<FontSource> sources, std::string fallback = {});
  bool hasFamily(std::string_view name) const;

  // The language whose CJK faces serve text that names none ("ja" at first).
  void setDefaultLanguage(std::string language);
  const std::string& defaultLanguage() const { return defaultLanguage_; }

  GlyphAtlas& atlas() { return atlas_; }

  // For layout. An unknown family reads as "sans"; an empty language as the default one.
  ResolvedGlyph resolve(std::string_view family, std::string_view language, bool bold, bool italic,
                        char32_t codePoint);
  // The family's first face for the style: its line metrics are the lines' metrics.
  FontFace* primary(std::string_view family, std::string_view language, bool bold, bool italic);
  // Rasterises on first use; null when the atlas cannot hold it even when emptied.
  const GlyphImage* image(const ResolvedGlyph& glyph, float pixelSize);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string defaultLanguage_ = "ja";
  GlyphAtlas atlas_;
};

}  // namespace hf
