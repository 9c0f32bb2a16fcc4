/*
 * Moves pictures between files and tightly packed CPU pixels, with SDL surfaces as the middle
 * step. Reading loads a surface of whatever format the file gives, and fromSurface converts it to
 * RGBA rows. Writing goes the other way: full-colour pixels are wrapped in place, while indexed
 * ones are copied into an 8-bit surface with its own palette. Failures are logged with the path
 * and reported through an empty image or false, and each surface is freed by the function that
 * made it.
 */
#include "render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cstring>

#include "core/log.h"

namespace hf {
namespace {

// Copies any SDL surface into tight RGBA8 rows.
Image fromSurface(SDL_Surface* surface) {
  Image image;
  // ABGR8888 names the bits of a packed 32-bit value from the top, so on a little-endian machine
  // the bytes lie in memory as R, G, B, A.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!rgba) return image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(std::size_t(image.width) * image.height * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < image.height; ++y) {
    // Copied row by row because a surface may pad its rows: pitch is the distance between row
    // starts and can exceed width * 4, while the image's rows touch.
    std::memcpy(image.rgba.data() + std::size_t(y) * image.width * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                std::size_t(image.width) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

// Ignores case in s only, so the suffix must be given in lower case: "Icon.SVG" matches ".svg".
bool endsWith(const std::string& s, const char* suffix) {
  std::size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    // The cast matters: tolower is undefined for negative values, which plain char can hold for
    // non-ASCII bytes.
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  }
  return true;
}

}  // namespace

Image readImage(const std::string& path, int svgWidth, int svgHeight) {
  SDL_Surface* surface = nullptr;
  // Both sizes must be above 0; with 64 and 0 the file goes through IMG_Load and keeps its own
  // size.
  if (endsWith(path, ".svg") && svgWidth > 0 && svgHeight > 0) {
    SDL_RWops* io = SDL_RWFromFile(path.c_str(), "rb");
    if (io) surface = IMG_LoadSizedSVG_RW(io, svgWidth, svgHeight);
    // The loader leaves the stream open, so it is closed here whether or not the picture could be
    // read.
    if (io) SDL_RWclose(io);
  } else {
    surface = IMG_Load(path.c_str());
  }
  if (!surface) {
    log::error("cannot read the picture {}: {}", path, IMG_GetError());
    return {};
  }
  Image image = fromSurface(surface);
  SDL_FreeSurface(surface);
  return image;
}

bool writePng(const std::string& path, const Image& image) {
  if (image.empty()) {
    log::error("cannot write {}: the picture is empty", path);
    return false;
  }
  // The surface borrows the image's pixels instead of copying them, so the image must outlive it
  // and rgba must hold width * height * 4 bytes. Saving only reads them, which is why the
  // const_cast is acceptable.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_ABGR8888);
  bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) log::error("cannot write {}: {}", path, IMG_GetError());
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

bool writePng(const std::string& path, const IndexedImage& image) {
  // The row copies below rely on this size check: a 4 x 3 picture needs exactly 12 pixels. The
  // limit of 256 is what a one-byte index can name.
  if (image.width <= 0 || image.height <= 0 || image.palette.empty() ||
      image.palette.size() > 256 ||
      image.pixels.size() != std::size_t(image.width) * std::size_t(image.height)) {
    log::error("cannot write {}: the indexed picture is empty or malformed", path);
    return false;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 8, SDL_PIXELFORMAT_INDEX8);
  if (!surface) {
    log::error("cannot write {}: {}", path, SDL_GetError());
    return false;
  }
  // A palette of the picture's own length, so that the file lists no unused colours.
  std::vector<SDL_Color> colours;
  for (const auto& c : image.palette)
    colours.push_back({c[0], c[1], c[2], c[3]});
  SDL_Palette* palette = SDL_AllocPalette(int(colours.size()));
  SDL_SetPaletteColors(palette, colours.data(), 0, int(colours.size()));
  SDL_SetSurfacePalette(surface, palette);
  SDL_FreePalette(palette);  // the surface holds its own reference
  SDL_LockSurface(surface);
  for (int y = 0; y < image.height; ++y) {
    // The destination steps by pitch and the source by width, since the surface's rows may be
    // padded.
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch,
                image.pixels.data() + std::size_t(y) * image.width, std::size_t(image.width));
  }
  SDL_UnlockSurface(surface);
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) log::error("cannot write {}: {}", path, IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace hf
