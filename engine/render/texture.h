#pragma once
// A texture. Colour textures hold 8-bit RGBA in sRGB, as pictures are stored; the lit shader turns
// them linear. Single-channel textures (glyph atlases) read as white with the channel as alpha.
// The pixels live on the CPU too: updates land there and reach the GPU when the renderer next
// draws with the texture, so textures can be made and changed without a GL context. Destroy it
// while the renderer's context is current if it was ever drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/image.h"

namespace hf {

enum class TextureFormat { rgba8, r8 };

struct TextureOptions {
  bool mipmaps = true;  // trilinear filtering when minified; rebuilt after each update
  bool repeat = false;  // wrap around (tiled floors) instead of clamping at the edge
  bool smooth = true;   // linear filtering; false for pixel-exact lookups
};

class Texture {
 public:
  // A texture of the given size, transparent black.
  Texture(int width, int height, TextureFormat format, TextureOptions options = {});
  // A texture holding the image (RGBA8).
  explicit Texture(const Image& image, TextureOptions options = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Reads a PNG or an SVG file. An SVG is rasterised at svgWidth x svgHeight when both are given.
  // Returns nullptr, with an error in the log, when the file cannot be read.
  static std::shared_ptr<Texture> load(const std::string& path, TextureOptions options = {},
                                       int svgWidth = 0, int svgHeight = 0);

  // Replaces a rectangle of pixels (x, y from the top left, in texels; clipped to the texture).
  // `pixels` holds tight rows, top first, of 4 bytes (rgba8) or 1 byte (r8) a texel. Cheap enough
  // for a video frame every frame. The renderer's kept 3D view does not notice: call
  // RenderWorld::touch() when a texture used in the 3D view changes.
  void update(int x, int y, int width, int height, const std::uint8_t* pixels);
  void update(const Image& image) { update(0, 0, image.width, image.height, image.rgba.data()); }

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  // The GL texture with every update uploaded. GL context only.
  unsigned handle() const;

 private:
  int bytesPerTexel() const { return format_ == TextureFormat::r8 ? 1 : 4; }
  void create() const;
  int width_, height_;
  TextureFormat format_;
  TextureOptions options_;
  std::vector<std::uint8_t> pixels_;  // rows from the bottom, as GL counts them
  mutable unsigned handle_ = 0;
  mutable int dirtyTop_ = 0, dirtyBottom_ = 0;  // rows [dirtyBottom_, dirtyTop_) wait for upload
};

}  // namespace hf
