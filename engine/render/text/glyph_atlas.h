#pragma once
// Texture pages that hold rasterised glyphs. The atlas owns the pixels; the renderer owns the
// textures and copies changed pixels over through the upload hook, once before drawing.
//
// Pixel layout: rows top first, as pictures are stored and textures are updated; texture
// coordinates count v from the bottom (v = 0 at the last row), so they grow upward with the
// quads that sample them. Formats: r8 holds coverage (0..255); rgba8 holds white with coverage as
// straight alpha.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/math.h"

namespace hf {

enum class AtlasFormat { r8, rgba8 };

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  // Grows this rectangle to cover another.
  void cover(const PixelRect& o);
};

struct AtlasPage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * bytesPerPixel, rows top first
  PixelRect dirty;  // changed since the last upload (x, y from the top left); empty when clean
};

// Where an image went: the page, its texels (from the top left) and its texture coordinates
// (uvMin at the image's bottom left).
struct AtlasRegion {
  int page = 0;
  PixelRect rect;
  Vec2 uvMin, uvMax;
};

class GlyphAtlas {
 public:
  // pageSize in pixels (square); at most maxPages pages before add() reports the atlas full.
  explicit GlyphAtlas(AtlasFormat format = AtlasFormat::r8, int pageSize = 1024, int maxPages = 4);

  AtlasFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == AtlasFormat::r8 ? 1 : 4; }

  // Copies an 8-bit coverage image in (rows top to bottom, as a rasteriser gives them, pitch in
  // bytes). Empty when the atlas is full; clear() makes room again.
  std::optional<AtlasRegion> add(int width, int height, const std::uint8_t* coverage, int pitch);

  int pageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& page(int index) const { return pages_[static_cast<std::size_t>(index)]; }

  // Forgets every image. Anything holding a region must lay itself out again: the generation
  // tells it so.
  void clear();
  std::uint64_t generation() const { return generation_; }

  // Called by flushUploads() for every page with changed pixels; the page may be new.
  using UploadHook = std::function<void(int page, const AtlasPage&, PixelRect dirty)>;
  void setUploadHook(UploadHook hook) { upload_ = std::move(hook); }
  void flushUploads();
  // Marks every page changed, for a new consumer that has none of the pixels yet.
  void markAllDirty();

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  struct Packer {
    std::vector<Shelf> shelves;
    int top = 0;  // first unused row
  };
  std::optional<PixelRect> place(Packer& p, int width, int height) const;
  void addPage();

  AtlasFormat format_;
  int pageSize_;
  int maxPages_;
  std::vector<AtlasPage> pages_;
  std::vector<Packer> packers_;
  std::uint64_t generation_ = 1;
  UploadHook upload_;
};

}  // namespace hf
