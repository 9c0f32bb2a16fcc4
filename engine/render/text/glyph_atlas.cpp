/*
 * Packs coverage bitmaps into square pages and tracks which pixels changed. add() tries the pages
 * in order, opens a new one only when none has room, copies the bitmap inside a padded cell and
 * grows the page's dirty rectangle, which flushUploads() later hands to the hook. pages_ and
 * packers_ run in parallel, one packer per page, so both must grow and reset together. clear()
 * keeps the pages but empties their packers, and the raised generation marks older regions as
 * stale.
 */
#include "render/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace hf {
namespace {
// Empty texels around every image, so linear filtering never reads a neighbour.
constexpr int kPadding = 1;
}  // namespace

void PixelRect::cover(const PixelRect& o) {
  if (o.empty()) return;
  // An empty rectangle takes over the other one whole; a union with its 0, 0 corner would stretch
  // the area to the page's top left.
  if (empty()) {
    *this = o;
    return;
  }
  int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
  x = std::min(x, o.x);
  y = std::min(y, o.y);
  width = x1 - x;
  height = y1 - y;
}

GlyphAtlas::GlyphAtlas(AtlasFormat format, int pageSize, int maxPages)
    : format_(format), pageSize_(pageSize), maxPages_(std::max(1, maxPages)) {}

void GlyphAtlas::addPage() {
  AtlasPage page;
  page.width = page.height = pageSize_;
  page.pixels.assign(static_cast<std::size_t>(pageSize_) * pageSize_ * bytesPerPixel(), 0);
  if (format_ == AtlasFormat::rgba8) {
    // White everywhere, so filtering at a glyph's edge blends toward white and not black.
    for (std::size_t i = 0; i < page.pixels.size(); i += 4) {
      page.pixels[i] = page.pixels[i + 1] = page.pixels[i + 2] = 255;
    }
  }
  page.dirty = {0, 0, pageSize_, pageSize_};
  pages_.push_back(std::move(page));
  packers_.emplace_back();
}

// Shelf packing: glyphs of one size run along a row of about their height.
std::optional<PixelRect> GlyphAtlas::place(Packer& p, int w, int h) const {
  Shelf* best = nullptr;
  for (Shelf& s : p.shelves) {
    // A shelf may be taller than the cell by a quarter plus 2 rows: a cell 20 high goes on shelves
    // of 20 to 27. The shortest fitting shelf wins, which wastes the fewest rows.
    if (s.height >= h && s.height <= h + h / 4 + 2 && s.x + w <= pageSize_) {
      if (!best || s.height < best->height) best = &s;
    }
  }
  if (!best) {
    if (p.top + h > pageSize_ || w > pageSize_) return std::nullopt;
    p.shelves.push_back({p.top, h, 0});
    p.top += h;
    best = &p.shelves.back();
  }
  PixelRect r{best->x, best->y, w, h};
  best->x += w;
  return r;
}

std::optional<AtlasRegion> GlyphAtlas::add(int width, int height, const std::uint8_t* coverage,
                                           int pitch) {
  int w = width + 2 * kPadding, h = height + 2 * kPadding;
  std::optional<PixelRect> cell;
  std::size_t pageIndex = 0;
  for (; pageIndex < packers_.size() && !cell; ++pageIndex)
    cell = place(packers_[pageIndex], w, h);
  if (cell) {
    // The loop steps once more after the page that took the cell, so go back to it.
    --pageIndex;
  } else {
    if (pageCount() >= maxPages_) return std::nullopt;
    addPage();
    pageIndex = packers_.size() - 1;
    cell = place(packers_[pageIndex], w, h);
    if (!cell) return std::nullopt;
  }
  AtlasPage& page = pages_[pageIndex];
  PixelRect r{cell->x + kPadding, cell->y + kPadding, width, height};
  int bpp = bytesPerPixel();
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* src = coverage + static_cast<std::ptrdiff_t>(row) * pitch;
    std::size_t dstRow = static_cast<std::size_t>(r.y + row);
    std::uint8_t* dst = page.pixels.data() + (dstRow * page.width + r.x) * bpp;
    if (bpp == 1) {
      std::memcpy(dst, src, static_cast<std::size_t>(width));
    } else {
      for (int x = 0; x < width; ++x)
        dst[x * 4 + 3] = src[x];
    }
  }
  page.dirty.cover(r);
  float inv = 1.0f / static_cast<float>(pageSize_);
  // Rows count down but v counts up: on a 1024 page, an image 10 high at row 1 spans v from
  // 1013/1024 to 1023/1024.
  float top = static_cast<float>(pageSize_ - r.y), bottom = top - static_cast<float>(height);
  return AtlasRegion{static_cast<int>(pageIndex), r, Vec2(static_cast<float>(r.x), bottom) * inv,
                     Vec2(static_cast<float>(r.x + width), top) * inv};
}

void GlyphAtlas::clear() {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    AtlasPage& page = pages_[i];
    int bpp = bytesPerPixel();
    for (std::size_t p = 0; p < page.pixels.size(); p += static_cast<std::size_t>(bpp)) {
      // The last byte of a pixel holds the coverage in both formats, so rgba8 pages stay white.
      page.pixels[p + static_cast<std::size_t>(bpp) - 1] = 0;
    }
    page.dirty = {0, 0, page.width, page.height};
    packers_[i] = {};
  }
  ++generation_;
}

void GlyphAtlas::markAllDirty() {
  for (AtlasPage& page : pages_)
    page.dirty = {0, 0, page.width, page.height};
}

void GlyphAtlas::flushUploads() {
  if (!upload_) return;  // keep the changes for a hook set later
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    AtlasPage& page = pages_[i];
    if (page.dirty.empty()) continue;
    PixelRect dirty = page.dirty;
    // Reset before the call, so that pixels changed from inside the hook count for the next flush.
    page.dirty = {};
    upload_(static_cast<int>(i), page, dirty);
  }
}

}  // namespace hf
