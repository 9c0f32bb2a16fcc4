#pragma once
// Sprite: a picture by resource path ("Image/Items/3/key"), as an image's field holds it. The
// texture comes from the loader that the owner of the renderer installs (loading needs its GL
// context); with no loader, as in tests, a sprite has its path and no texture.
#include <functional>
#include <memory>
#include <string>

#include "core/math.h"

namespace hf {

class Texture;

struct SpriteInfo {
  std::shared_ptr<Texture> texture;  // null when the picture cannot be read
  Vec2 size{0};                      // texels
};
using SpriteLoader = std::function<SpriteInfo(const std::string& path)>;
// Replaces the loader; an empty one unloads nothing that is loaded, it only stops new loads.
void setSpriteLoader(SpriteLoader loader);

struct Sprite {
  std::string path;  // empty for none
  std::shared_ptr<Texture> texture;
  Vec2 size{0};

  // Loads the picture at path (an empty path clears the sprite).
  void reload();
  void load(std::string newPath) {
    path = std::move(newPath);
    reload();
  }
  // A texture made by code, with no path.
  void set(std::shared_ptr<Texture> t, Vec2 texels) {
    path.clear();
    texture = std::move(t);
    size = texels;
  }
};

}  // namespace hf
