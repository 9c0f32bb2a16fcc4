#include "tools/solve_taps.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "tools/solve_view.h"

namespace {

constexpr int kCell = 6;  // pixels of the grid the touches are tried on

struct Tint {
  std::uint8_t r, g, b;
  float amount;
};

// A colour for each answering object, bright and well apart from its neighbours' (golden-angle
// hues), never red.
Tint tintFor(int index) {
  float hue = std::fmod(60.0f + float(index) * 137.5f, 300.0f) + 30.0f;
  float h = hue / 60.0f;
  float x = 1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f);
  float r = 0, g = 0, b = 0;
  if (h < 1)
    r = 1, g = x;
  else if (h < 2)
    r = x, g = 1;
  else if (h < 3)
    g = 1, b = x;
  else if (h < 4)
    g = x, b = 1;
  else if (h < 5)
    r = x, b = 1;
  else
    r = 1, b = x;
  return {std::uint8_t(255 * r), std::uint8_t(255 * g), std::uint8_t(255 * b), 0.45f};
}

// Tints a cell; a hatched one only on every third diagonal, which no answering area has.
void blend(hf::Image& image, int x0, int y0, const Tint& t, bool hatched = false) {
  for (int y = y0; y < std::min(y0 + kCell, image.height); ++y) {
    for (int x = x0; x < std::min(x0 + kCell, image.width); ++x) {
      if (hatched && (x + y) % 3 != 0) continue;
      std::uint8_t* p = image.rgba.data() + (y * image.width + x) * 4;
      p[0] = std::uint8_t(p[0] + (t.r - p[0]) * t.amount);
      p[1] = std::uint8_t(p[1] + (t.g - p[1]) * t.amount);
      p[2] = std::uint8_t(p[2] + (t.b - p[2]) * t.amount);
    }
  }
}

}  // namespace

hf::Image tapMap(const hf::Image& picture, const SolveScreen& screen) {
  hf::Image out = picture;
  if (out.empty()) return out;
  float sx = screen.size().x / float(out.width), sy = screen.size().y / float(out.height);
  std::map<const void*, int> colours;
  const Tint silent{255, 20, 20, 0.9f};
  for (int y = 0; y < out.height; y += kCell) {
    for (int x = 0; x < out.width; x += kCell) {
      // Screen points count from the bottom left; the picture's rows from the top.
      hf::Vec2 p{(float(x) + kCell / 2.0f) * sx, screen.size().y - (float(y) + kCell / 2.0f) * sy};
      Landing l = screen.landing(p);
      if (l.interface || !l.object) continue;
      if (!l.answered) {
        blend(out, x, y, silent, true);
        continue;
      }
      const void* taker = l.handler ? static_cast<const void*>(l.handler) : l.object;
      auto [it, fresh] = colours.try_emplace(taker, int(colours.size()));
      blend(out, x, y, tintFor(it->second));
    }
  }
  return out;
}
