/*
 * Keeps a copy of the texels in main memory and sends it to OpenGL late. update only writes that
 * copy and widens a band of dirty rows; handle creates the GL texture on first use and uploads the
 * band. Only handle and the destructor of a texture that has a handle call GL, so those need a
 * current context. Rows arrive top first and are stored bottom first, as GL expects.
 */
#include "render/texture.h"

#include <algorithm>
#include <cstring>

#include "render/gl.h"

namespace hf {
namespace {

GLenum internalFormat(TextureFormat f) {
  return f == TextureFormat::r8 ? GL_R8 : GL_RGBA8;
}
GLenum pixelFormat(TextureFormat f) {
  return f == TextureFormat::r8 ? GL_RED : GL_RGBA;
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format, TextureOptions options)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      options_(options),
      pixels_(std::size_t(width_) * height_ * bytesPerTexel(), 0) {
  // Marks rows as dirty from the start, so the zeros are uploaded even without an update;
  // glTexStorage2D leaves its texels undefined.
  dirtyTop_ = height_;
}

Texture::Texture(const Image& image, TextureOptions options)
    : Texture(image.width, image.height, TextureFormat::rgba8, options) {
  if (!image.empty()) update(image);
}

Texture::~Texture() {
  if (handle_) glDeleteTextures(1, &handle_);
}

std::shared_ptr<Texture> Texture::load(const std::string& path, TextureOptions options,
                                       int svgWidth, int svgHeight) {
  Image image = readImage(path, svgWidth, svgHeight);
  if (image.empty()) return nullptr;
  return std::make_shared<Texture>(image, options);
}

void Texture::update(int x, int y, int width, int height, const std::uint8_t* pixels) {
  if (!pixels) return;
  // The rectangle is clipped to the texture, while the source keeps its full row length and the
  // offsets skip the clipped part.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
  if (x0 >= x1 || y0 >= y1) return;
  const int bpp = bytesPerTexel();
  const std::size_t sourceRow = std::size_t(width) * bpp;
  for (int row = y0; row < y1; ++row) {
    // Row `row` from the top is row height - 1 - row from the bottom.
    std::uint8_t* into = pixels_.data() + (std::size_t(height_ - 1 - row) * width_ + x0) * bpp;
    const std::uint8_t* from =
        pixels + std::size_t(row - y) * sourceRow + std::size_t(x0 - x) * bpp;
    std::memcpy(into, from, std::size_t(x1 - x0) * bpp);
  }
  // The band is in stored rows, top exclusive. With height 8, rows 1 and 2 from the top land in 6
  // and 5, so the band is 5 to 7.
  int bottom = height_ - y1, top = height_ - y0;
  // An empty band is replaced, not merged, since its leftover 0 would stretch the new one down to
  // row 0. Otherwise the band grows to span both, rows between them included.
  if (dirtyTop_ <= dirtyBottom_) {
    dirtyBottom_ = bottom;
    dirtyTop_ = top;
  } else {
    dirtyBottom_ = std::min(dirtyBottom_, bottom);
    dirtyTop_ = std::max(dirtyTop_, top);
  }
}

void Texture::create() const {
  glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  int levels = 1;
  if (options_.mipmaps) {
    // One level for each halving down to 1: a 256 by 64 texture gets 9.
    for (int s = std::max(width_, height_); s > 1; s >>= 1)
      ++levels;
  }
  glTexStorage2D(GL_TEXTURE_2D, levels, internalFormat(format_), width_, height_);
  GLint mag = options_.smooth ? GL_LINEAR : GL_NEAREST;
  GLint min = options_.mipmaps
                  ? (options_.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                  : mag;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (format_ == TextureFormat::r8) {
    // A mask reads as white with its channel as coverage, so one 2D shader draws glyphs too.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
}

unsigned Texture::handle() const {
  if (!handle_) create();
  if (dirtyTop_ > dirtyBottom_) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    // Rows are tightly packed, and an r8 row need not be a multiple of GL's default alignment of 4
    // bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t row = std::size_t(width_) * bytesPerTexel();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyBottom_, width_, dirtyTop_ - dirtyBottom_,
                    pixelFormat(format_), GL_UNSIGNED_BYTE,
                    pixels_.data() + std::size_t(dirtyBottom_) * row);
    // Only level 0 was uploaded, so the smaller levels are made again from it.
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    dirtyTop_ = dirtyBottom_ = 0;
  }
  return handle_;
}

}  // namespace hf
