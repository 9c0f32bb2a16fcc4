/*
 * Fills sprites from their paths through one shared loader.
 */
#include "widgets/sprite.h"

namespace hf {
namespace {
SpriteLoader& loader() {
  static SpriteLoader l;
  return l;
}
}  // namespace

void setSpriteLoader(SpriteLoader l) {
  loader() = std::move(l);
}

void Sprite::reload() {
  // Cleared first, so a path that cannot be loaded leaves no old picture behind.
  texture.reset();
  size = Vec2(0);
  if (path.empty() || !loader()) return;
  SpriteInfo info = loader()(path);
  texture = std::move(info.texture);
  size = info.size;
}

}  // namespace hf
