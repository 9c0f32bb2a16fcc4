#include "render/texture.h"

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
    : width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      format_(format),
      options_(options) {
  allocate();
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

void Texture::allocate() {
  glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  int levels = 1;
  if (options_.mipmaps) {
    for (int s = width_ > height_ ? width_ : height_; s > 1; s >>= 1)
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

void Texture::update(int x, int y, int width, int height, const std::uint8_t* pixels) {
  if (!pixels || width <= 0 || height <= 0) return;
  glBindTexture(GL_TEXTURE_2D, handle_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GL counts rows from the bottom, as do texture coordinates in the engine (v = 0 at the bottom),
  // so rows stored top first are turned over once on the way up.
  std::size_t rowBytes = std::size_t(width) * (format_ == TextureFormat::r8 ? 1 : 4);
  flipped_.resize(rowBytes * height);
  for (int row = 0; row < height; ++row) {
    std::memcpy(flipped_.data() + (height - 1 - row) * rowBytes, pixels + row * rowBytes, rowBytes);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, height_ - y - height, width, height, pixelFormat(format_),
                  GL_UNSIGNED_BYTE, flipped_.data());
  if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace hf
