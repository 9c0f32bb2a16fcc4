/*
 * Paints small white pictures whose shape lives only in alpha. Each shape is a function from a
 * point in -1..1 to a coverage value; draw samples it over a square grid. particleSprite chooses
 * function and size by name and keeps each result for later calls, which makeParticleTexture wraps
 * in a new Texture every time.
 */
#include "render/particles_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "core/error.h"
#include "render/texture.h"

namespace hf {
namespace {

float smooth(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// A ray along x through the centre: thin, fading toward its tip (x, y in -1..1).
float ray(float along, float across, float width, float length) {
  float a = std::abs(along) / length;
  if (a >= 1) return 0;
  // The width narrows to 30% at the tip. The early return above also keeps the base of pow
  // positive, since a negative one with exponent 1.6 gives NaN.
  return std::exp(-std::abs(across) / (width * (1 - a * 0.7f))) * std::pow(1 - a, 1.6f);
}

float soft(float x, float y, float) {
  float r2 = x * x + y * y;
  if (r2 >= 1) return 0;
  // The squared factor brings the glow smoothly to zero at the unit circle, so no rim shows.
  return (0.55f * std::exp(-14 * r2) + 0.45f * std::exp(-4 * r2)) * (1 - r2) * (1 - r2);
}

float star(float x, float y, float) {
  float r2 = x * x + y * y;
  // A soft halo carries the colour; the thin rays and the core burn toward white.
  float glow = 0.55f * std::exp(-28 * r2) + 0.3f * std::exp(-5 * r2);
  float rays = std::max(ray(x, y, 0.04f, 1), ray(y, x, 0.04f, 1));
  // Corners lie outside the unit circle, where 1 - r2 * r2 turns negative; max holds them at zero.
  return std::min(1.0f, (glow + rays) * std::max(0.0f, 1 - r2 * r2));
}

float sparkle(float x, float y, float) {
  float r2 = x * x + y * y;
  constexpr float c = 0.70710678f;
  // Coordinates turned by 45 degrees, so the same ray function draws the shorter diagonal rays.
  float u = (x + y) * c, v = (x - y) * c;
  float glow = 0.6f * std::exp(-36 * r2) + 0.28f * std::exp(-6 * r2);
  float rays = std::max({ray(x, y, 0.03f, 1), ray(y, x, 0.03f, 1), 0.7f * ray(u, v, 0.025f, 0.5f),
                         0.7f * ray(v, u, 0.025f, 0.5f)});
  return std::min(1.0f, (glow + rays) * std::max(0.0f, 1 - r2 * r2));
}

// Shapes with an edge fade over one texel (`texel` in the -1..1 units).
float disc(float x, float y, float texel) {
  // At size 64 a texel is 0.03125, so the edge fades from radius 0.869 to 0.931.
  return 1 - smooth(0.9f - texel, 0.9f + texel, std::sqrt(x * x + y * y));
}

float square(float x, float y, float texel) {
  float d = std::max(std::abs(x), std::abs(y));
  return 1 - smooth(0.8f - texel, 0.8f + texel, d);
}

Image draw(int size, const std::function<float(float, float, float)>& alpha) {
  Image image;
  image.width = image.height = size;
  image.rgba.resize(std::size_t(size) * size * 4);
  const float texel = 2.0f / float(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Four samples a texel keep the thin rays smooth.
      float a = 0;
      for (int s = 0; s < 4; ++s) {
        float u = (float(x) + 0.25f + 0.5f * float(s & 1)) * texel - 1;
        float v = (float(y) + 0.25f + 0.5f * float(s >> 1)) * texel - 1;
        a += alpha(u, v, texel);
      }
      std::uint8_t* p = image.rgba.data() + (std::size_t(y) * size + x) * 4;
      // Clear pixels are white too; with straight alpha, black ones would darken the edges under
      // filtering.
      p[0] = p[1] = p[2] = 255;
      p[3] = std::uint8_t(std::lround(std::clamp(a / 4, 0.0f, 1.0f) * 255));
    }
  }
  return image;
}

}  // namespace

const Image& particleSprite(const std::string& kind) {
  static std::map<std::string, Image> drawn;
  auto it = drawn.find(kind);
  // Adding to a std::map moves no existing element, so references handed out earlier stay valid.
  if (it != drawn.end()) return it->second;
  Image image;
  if (kind == "soft") {
    image = draw(64, soft);
  } else if (kind == "star") {
    image = draw(128, star);
  } else if (kind == "sparkle") {
    image = draw(128, sparkle);
  } else if (kind == "disc") {
    image = draw(64, disc);
  } else if (kind == "square") {
    image = draw(32, square);
  } else {
    throw ScriptError("particle sprite \"" + kind +
                      "\" is none of soft, star, sparkle, disc, square");
  }
  return drawn.emplace(kind, std::move(image)).first->second;
}

std::shared_ptr<Texture> makeParticleTexture(const std::string& kind) {
  return std::make_shared<Texture>(particleSprite(kind), TextureOptions{true, false, true});
}

}  // namespace hf
