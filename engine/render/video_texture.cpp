/*
 * Keeps named textures that video pictures are written into, and tells the 3D world when a picture
 * it shows has changed. Frames arrive through showVideoFrame(), which fits them to the fixed
 * texture size and counts them; sync() compares those counts with the ones it saw last. install()
 * must run before the free functions at the end find anything, since they and the video target
 * resolver reach the set through weak pointers.
 */
#include "render/video_texture.h"

#include <algorithm>
#include <cstring>

#include "core/log.h"
#include "render/render_world.h"
#include "render/texture.h"

namespace hf {
namespace {

// Weak, so this global does not keep the set alive: once its owner drops it, videoTexture()
// returns null and defineVideoTexture() false.
std::weak_ptr<VideoTextures>& active() {
  static std::weak_ptr<VideoTextures> a;
  return a;
}

// Bilinear scaling of RGBA rows (top first) from one size to another.
void scale(const std::uint8_t* from, int fw, int fh, std::uint8_t* to, int tw, int th) {
  for (int y = 0; y < th; ++y) {
    // Samples at pixel centres, clamped to the edge rows. Going from 2 rows to 4, the source
    // positions are -0.25, 0.25, 0.75 and 1.25, which clamp to 0, 0.25, 0.75 and 1.
    float sy = std::clamp((float(y) + 0.5f) * float(fh) / float(th) - 0.5f, 0.0f, float(fh - 1));
    int y0 = int(sy), y1 = std::min(y0 + 1, fh - 1);
    float wy = sy - float(y0);
    for (int x = 0; x < tw; ++x) {
      float sx = std::clamp((float(x) + 0.5f) * float(fw) / float(tw) - 0.5f, 0.0f, float(fw - 1));
      int x0 = int(sx), x1 = std::min(x0 + 1, fw - 1);
      float wx = sx - float(x0);
      const std::uint8_t* a = from + (std::size_t(y0) * fw + x0) * 4;
      const std::uint8_t* b = from + (std::size_t(y0) * fw + x1) * 4;
      const std::uint8_t* c = from + (std::size_t(y1) * fw + x0) * 4;
      const std::uint8_t* d = from + (std::size_t(y1) * fw + x1) * 4;
      std::uint8_t* out = to + (std::size_t(y) * tw + x) * 4;
      for (int k = 0; k < 4; ++k) {
        float top = float(a[k]) + (float(b[k]) - float(a[k])) * wx;
        float bottom = float(c[k]) + (float(d[k]) - float(c[k])) * wx;
        // The cast cuts off the fraction, so adding 0.5 rounds to nearest.
        out[k] = std::uint8_t(top + (bottom - top) * wy + 0.5f);
      }
    }
  }
}

}  // namespace

VideoTexture::VideoTexture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  // A new picture comes every frame or two: no mipmaps to rebuild each time.
  texture_ = std::make_shared<Texture>(width_, height_, TextureFormat::rgba8,
                                       TextureOptions{false, false, true});
  // A new Texture is transparent; alpha is set to 255 so the picture is opaque black until a frame
  // comes.
  std::vector<std::uint8_t> black(std::size_t(width_) * height_ * 4, 0);
  for (std::size_t i = 3; i < black.size(); i += 4)
    black[i] = 255;
  texture_->update(0, 0, width_, height_, black.data());
}

VideoTexture::~VideoTexture() = default;

void VideoTexture::showVideoFrame(int width, int height, const std::uint8_t* rgba) {
  if (!rgba || width <= 0 || height <= 0) return;
  if (width == width_ && height == height_) {
    texture_->update(0, 0, width, height, rgba);
  } else {
    // A member, so that later frames reuse its memory. Proportions are not kept: each axis is
    // stretched on its own.
    scaled_.resize(std::size_t(width_) * height_ * 4);
    scale(rgba, width, height, scaled_.data(), width_, height_);
    texture_->update(0, 0, width_, height_, scaled_.data());
  }
  ++frames_;
}

std::shared_ptr<VideoTexture> VideoTextures::find(const std::string& name) {
  Entry& e = named_[name];
  if (!e.target) {
    auto size = sizes_.find(name);
    int w = size == sizes_.end() ? kVideoTextureWidth : size->second.first;
    int h = size == sizes_.end() ? kVideoTextureHeight : size->second.second;
    e.target = std::make_shared<VideoTexture>(w, h);
  }
  return e.target;
}

bool VideoTextures::define(const std::string& name, int width, int height) {
  auto it = named_.find(name);
  if (it != named_.end()) {
    if (it->second.target->width() == width && it->second.target->height() == height) return true;
    log::warn("video texture {} is already {} x {}; it keeps that size", name,
              it->second.target->width(), it->second.target->height());
    return false;
  }
  // Kept until find() makes the texture; another call before that replaces the size.
  sizes_[name] = {width, height};
  return true;
}

void VideoTextures::install(const std::shared_ptr<VideoTextures>& textures) {
  active() = textures;
  // The resolver outlives this call, so it holds a weak pointer and answers null once the set is
  // gone.
  std::weak_ptr<VideoTextures> weak = textures;
  setVideoTargetResolver([weak](const std::string& name) -> std::shared_ptr<VideoTarget> {
    auto t = weak.lock();
    return t ? t->find(name) : nullptr;
  });
}

void VideoTextures::sync(RenderWorld& world) {
  bool fresh = false;
  for (auto& [name, e] : named_) {
    if (e.target->frames() != e.synced) fresh = true;
  }
  if (!fresh) return;
  // Only a texture that the 3D view draws with wakes the kept view; the interface is drawn anew
  // every frame anyway.
  auto shows = [&](const Texture* t) {
    for (const auto& [id, i] : world.instances()) {
      if (i.visible && i.material.texture.get() == t) return true;
    }
    for (const auto& [id, s] : world.spriteSets()) {
      if (s.visible && s.material.texture.get() == t) return true;
    }
    return false;
  };
  bool shown = false;
  for (auto& [name, e] : named_) {
    if (e.target->frames() == e.synced) continue;
    // Marked as seen even when nothing shows it, and the loop goes on after a hit, so no old frame
    // wakes the view at a later sync.
    e.synced = e.target->frames();
    shown = shown || shows(e.target->texture().get());
  }
  if (shown) world.touch();
}

std::shared_ptr<Texture> videoTexture(const std::string& name) {
  auto t = active().lock();
  return t ? t->find(name)->texture() : nullptr;
}

bool defineVideoTexture(const std::string& name, int width, int height) {
  auto t = active().lock();
  return t && t->define(name, width, height);
}

std::shared_ptr<Texture> videoSprite(std::string_view path) {
  constexpr std::string_view prefix = "video:";
  if (!path.starts_with(prefix)) return nullptr;
  return videoTexture(std::string(path.substr(prefix.size())));
}

}  // namespace hf
