#pragma once
// Textures that videos play into, found by name. A VideoPlayer whose targetTexture is
// "HintScreen" plays into videoTexture("HintScreen"): an interface image shows it by setting its
// sprite to that texture (or through the sprite path "video:HintScreen", see videoSprite()), a
// mesh by taking it as its material's texture.
//
// A named texture keeps one size for its life, so whoever shows it can read that size before the
// first picture arrives: 360 x 640 (a portrait phone video) unless defineVideoTexture() gave
// another size before its first use. A picture of another size is scaled to fill it. Until the
// first picture it is black.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "media/video_target.h"

namespace hf {

class Texture;
class RenderWorld;

inline constexpr int kVideoTextureWidth = 360, kVideoTextureHeight = 640;

// A texture that takes a video's pictures.
class VideoTexture : public VideoTarget {
 public:
  VideoTexture(int width, int height);
  ~VideoTexture() override;

  // Copies the picture into the texture (rows top to bottom), scaled when its size differs.
  void showVideoFrame(int width, int height, const std::uint8_t* rgba) override;

  // Never null; the same texture for the whole life of this target.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Pictures received so far.
  std::uint64_t frames() const { return frames_; }

 private:
  int width_, height_;
  std::shared_ptr<Texture> texture_;
  std::uint64_t frames_ = 0;
  std::vector<std::uint8_t> scaled_;
};

// The named video textures of one render system. RenderSystem::startDrawing makes them the ones
// that VideoPlayer and videoTexture() find.
class VideoTextures {
 public:
  // The texture of that name, made on first use. Never null.
  std::shared_ptr<VideoTexture> find(const std::string& name);
  // Sets the size of a texture not made yet; false (and a warning) once it exists with another.
  bool define(const std::string& name, int width, int height);
  // Makes these the textures that names find (the video players' resolver).
  static void install(const std::shared_ptr<VideoTextures>& textures);
  // Tells the world to draw its 3D view again when a texture that it shows got a new picture.
  void sync(RenderWorld& world);

 private:
  struct Entry {
    std::shared_ptr<VideoTexture> target;
    std::uint64_t synced = 0;  // frames seen at the last sync
  };
  std::unordered_map<std::string, Entry> named_;
  std::unordered_map<std::string, std::pair<int, int>> sizes_;
};

// The texture of that name in the render system that draws; null when none has started drawing.
std::shared_ptr<Texture> videoTexture(const std::string& name);
// Sets a named texture's size before its first use (see above); false when no render system
// draws or the texture already has another size.
bool defineVideoTexture(const std::string& name, int width, int height);
// For sprite loaders: the texture a sprite path "video:Name" stands for, or null when the path
// does not start with "video:" (or nothing draws).
std::shared_ptr<Texture> videoSprite(std::string_view spritePath);

}  // namespace hf
