#pragma once
// The pictures particles are drawn with when no texture is named, drawn here rather than stored:
// white, with the shape in alpha (straight), centred.
//   "soft"     a round glow with a bright core (dust, light, smoke)
//   "star"     four thin rays over a glow (twinkles)
//   "sparkle"  four long and four short rays over a glow (glints on gold and glass)
//   "disc"     a round dot with a crisp edge (bubbles, beads)
//   "square"   a square with a crisp edge (confetti)
#include <memory>
#include <string>

#include "render/image.h"

namespace hf {

class Texture;

// The picture of a kind, drawn on first use. Raises ScriptError for an unknown kind.
const Image& particleSprite(const std::string& kind);
// A new texture of it (mipmapped), for a renderer to own.
std::shared_ptr<Texture> makeParticleTexture(const std::string& kind);

}  // namespace hf
