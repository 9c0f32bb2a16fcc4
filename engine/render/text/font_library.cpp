/*
 * Finds a face and glyph for a character and keeps rasterised glyphs in an atlas. resolve() turns
 * a family, language and style into a chain of faces, built from the family's sources and its
 * fallbacks, and takes the first that has the character; image() rasterises that glyph and stores
 * it in the atlas. Chains and resolved glyphs depend on the family definitions and are dropped by
 * defineFamily(), while open faces and glyph images outlive it.
 */
#include "render/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "core/log.h"
#include "render/text/font_face.h"

namespace hf {
namespace {

// One link of a chain. The slant is kept here, not in the face, because it is applied per glyph at
// rasterising, whereas synthetic bold belongs to the FontFace.
struct Candidate {
  FontFace* face = nullptr;
  bool slant = false;
};

// What fontconfig found for a family and style.
struct Match {
  std::string file;
  int index = 0;
  bool bold = false, italic = false;
};

bool familyMatches(FcPattern* p, const std::string& wanted) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(name), wanted.c_str()) == 0) return true;
  }
  return false;
}

// Finds the file and face index of a family in a style. Fontconfig answers every question with
// some font, so the answer counts only when it carries the family asked for.
bool findFace(FcConfig* config, const std::string& family, bool bold, bool italic, Match& out) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  bool found = false;
  FcChar8* file = nullptr;
  if (familyMatches(match, family) &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    // The file name belongs to the match pattern, so it is copied into out before that is
    // destroyed. Semibold counts as bold and gets no synthetic widening on top.
    out = {reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_SEMIBOLD,
           slant != FC_SLANT_ROMAN};
    found = true;
  }
  FcPatternDestroy(match);
  return found;
}

float rasterSizeFor(float pixelSize) {
  // Whole pixels above small sizes keep the cache small; the quad takes up the difference.
  if (pixelSize >= 12) return std::round(pixelSize);
  // Half-pixel steps below 12, and at least 1: 10.3 gives 10.5. Results are multiples of a half,
  // so image() can use twice the size as an integer.
  return std::max(1.0f, std::round(pixelSize * 2) / 2);
}

}  // namespace

struct FontLibrary::Impl {
  struct Family {
    std::vector<FontSource> sources;
    std::string fallback;
  };
  FT_Library ft = nullptr;
  FcConfig* fc = nullptr;
  std::map<std::string, Family, std::less<>> families;
  std::map<std::tuple<std::string, int, bool>, std::unique_ptr<FontFace>> faces;
  // Chains by family, language and style.
  std::map<std::tuple<std::string, std::string, int>, std::vector<Candidate>> chains;
  std::map<std::tuple<std::string, std::string, int>, std::unordered_map<char32_t, ResolvedGlyph>>
      resolved;
  std::unordered_map<std::uint64_t, GlyphImage> images;
  std::unique_ptr<FontFace> nullFace;

  FontFace* openFace(const std::string& file, int index, const std::string& family, bool bold) {
    auto key = std::make_tuple(file, index, bold);
    auto it = faces.find(key);
    if (it != faces.end()) return it->second.get();
    auto face = std::make_unique<FontFace>(ft, file, index, family, bold);
    FontFace* f = face->ok() ? face.get() : nullptr;
    // A null entry records a failed open, so the file is tried and warned about once for each key.
    faces.emplace(key, f ? std::move(face) : nullptr);
    return f;
  }

  std::string familyName(std::string_view name) const {
    return families.count(name) ? std::string(name) : std::string("sans");
  }

  // Which CJK language the family's links serve for a wanted language: the wanted one when a
  // link names it, else the first language any link names.
  static std::string chooseLanguage(const Family& fam, std::string_view wanted) {
    // With the built-in "sans", "ko" gives "ko" and "fr" gives "ja", the first non-empty language.
    std::string first;
    for (const FontSource& s : fam.sources) {
      if (s.language == wanted) return s.language;
      if (first.empty()) first = s.language;
    }
    return first;
  }

  void appendChain(const std::string& name, std::string_view language, bool bold, bool italic,
                   std::vector<Candidate>& out, int depth) {
    auto it = families.find(name);
    // Depth runs from 0 to 4, which ends a loop of families that fall back to each other.
    if (it == families.end() || depth > 4) return;
    const Family& fam = it->second;
    std::string lang = chooseLanguage(fam, language);
    for (const FontSource& s : fam.sources) {
      if (!s.language.empty() && s.language != lang) continue;
      Match m{s.file, s.index, false, false};
      if (s.file.empty()) {
        if (!findFace(fc, s.family, bold, italic, m)) {
          log::warn("text: font family \"{}\" is not installed", s.family);
          continue;
        }
      }
      // A face file given directly claims to have every style; fontconfig says what it has.
      bool fakeBold = bold && !m.bold && s.file.empty();
      bool fakeSlant = italic && !m.italic && s.file.empty();
      // fakeBold is part of the face's key, so one file can be open twice, plain and emboldened.
      if (FontFace* f = openFace(m.file, m.index, s.family, fakeBold)) {
        out.push_back({f, fakeSlant});
      }
    }
    // Appended last, so the fallback's faces serve only characters that this family lacks.
    if (!fam.fallback.empty() && fam.fallback != name) {
      appendChain(fam.fallback, language, bold, italic, out, depth + 1);
    }
  }
};

FontLibrary::FontLibrary(AtlasFormat format, int pageSize, int maxPages)
    : impl_(std::make_unique<Impl>()), atlas_(format, pageSize, maxPages) {
  if (FT_Init_FreeType(&impl_->ft) != 0) log::error("text: FreeType did not start");
  impl_->fc = FcInitLoadConfigAndFonts();
  defineFamily("sans", {{"Noto Sans", ""}, {"Noto Sans CJK JP", "ja"}, {"Noto Sans CJK KR", "ko"}});
  defineFamily("serif",
               {{"Noto Serif", ""}, {"Noto Serif CJK JP", "ja"}, {"Noto Serif CJK KR", "ko"}},
               "sans");
}

FontLibrary::~FontLibrary() {
  // Faces release their FreeType handles on destruction, so they must go before the library
  // itself.
  impl_->faces.clear();
  impl_->nullFace.reset();
  if (impl_->ft) FT_Done_FreeType(impl_->ft);
  if (impl_->fc) FcConfigDestroy(impl_->fc);
}

FontLibrary& FontLibrary::shared() {
  static FontLibrary library;
  return library;
}

void FontLibrary::defineFamily(std::string name, std::vector<FontSource> sources,
                               std::string fallback) {
  impl_->families[name] = {std::move(sources), std::move(fallback)};
  // All chains go, not just those of this name, since other families may fall back to it. Faces
  // stay open, so FontFace pointers given out remain valid.
  impl_->chains.clear();
  impl_->resolved.clear();
}

bool FontLibrary::hasFamily(std::string_view name) const {
  return impl_->families.count(name);
}

void FontLibrary::setDefaultLanguage(std::string language) {
  // No cache needs clearing: resolve() puts the language actually used into its keys.
  defaultLanguage_ = std::move(language);
}

namespace {
int styleKey(bool bold, bool italic) {
  return (bold ? 1 : 0) | (italic ? 2 : 0);
}
}  // namespace

ResolvedGlyph FontLibrary::resolve(std::string_view family, std::string_view language, bool bold,
                                   bool italic, char32_t cp) {
  std::string fam = impl_->familyName(family);
  std::string lang(language.empty() ? std::string_view(defaultLanguage_) : language);
  auto key = std::make_tuple(fam, lang, styleKey(bold, italic));
  auto& cache = impl_->resolved[key];
  if (auto it = cache.find(cp); it != cache.end()) return it->second;
  auto chainIt = impl_->chains.find(key);
  if (chainIt == impl_->chains.end()) {
    std::vector<Candidate> chain;
    impl_->appendChain(fam, lang, bold, italic, chain, 0);
    if (chain.empty()) {
      log::error("text: no font of family \"{}\" can be opened", fam);
      // A face without a library cannot open; it stands in so that callers get a non-null face
      // with default metrics. Storing the chain also keeps the error from being logged for each
      // character.
      if (!impl_->nullFace) impl_->nullFace = std::make_unique<FontFace>(nullptr, "", 0, "", false);
      chain.push_back({impl_->nullFace.get(), false});
    }
    chainIt = impl_->chains.emplace(key, std::move(chain)).first;
  }
  const auto& chain = chainIt->second;
  // If no face has the character, the answer is glyph 0 of the first face, the font's
  // missing-glyph shape; that is cached as well.
  ResolvedGlyph r{chain.front().face, 0, chain.front().slant};
  for (const Candidate& c : chain) {
    if (std::uint32_t g = c.face->glyphIndex(cp)) {
      r = {c.face, g, c.slant};
      break;
    }
  }
  cache.emplace(cp, r);
  return r;
}

FontFace* FontLibrary::primary(std::string_view family, std::string_view language, bool bold,
                               bool italic) {
  return resolve(family, language, bold, italic, U' ').face;
}

const GlyphImage* FontLibrary::image(const ResolvedGlyph& g, float pixelSize) {
  float raster = rasterSizeFor(pixelSize);
  // Key layout from the low end: slant in bit 0, twice the raster size from bit 1, glyph from bit
  // 20, face id from bit 44. A size of 10.5 is stored as 21.
  std::uint64_t key = static_cast<std::uint64_t>(g.face->id()) << 44 |
                      static_cast<std::uint64_t>(g.glyph) << 20 |
                      static_cast<std::uint64_t>(raster * 2) << 1 | (g.slant ? 1 : 0);
  if (auto it = impl_->images.find(key); it != impl_->images.end()) return &it->second;
  GlyphBitmap bm;
  GlyphImage img;
  img.rasterSize = raster;
  // A blank glyph such as a space, or one that fails, takes no atlas room but is still cached, so
  // it is not rasterised again.
  if (g.face->rasterise(g.glyph, raster, g.slant, bm) && bm.width > 0 && bm.height > 0) {
    auto region = atlas_.add(bm.width, bm.height, bm.coverage.data(), bm.width);
    if (!region) {
      // Full: start again with only what is drawn from now on.
      atlas_.clear();
      // Pointers returned earlier die here, so callers must not keep them across a call that may
      // add a glyph.
      impl_->images.clear();
      region = atlas_.add(bm.width, bm.height, bm.coverage.data(), bm.width);
      if (!region) return nullptr;
    }
    img.region = *region;
    img.width = bm.width;
    img.height = bm.height;
    img.left = bm.left;
    img.top = bm.top;
  }
  // Map nodes do not move on a rehash, so the pointer lasts until images is cleared.
  return &impl_->images.emplace(key, img).first->second;
}

}  // namespace hf
