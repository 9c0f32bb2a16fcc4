#include "tools/bake_icons.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "tools/bake_pictures.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

using hf::Vec2;
using hf::Vec3;
using hf::Vec4;

constexpr int kLarge = 256, kSmall = 96;

// sRGB "#rrggbb" as linear light.
Vec3 linear(unsigned rgb) {
  hf::Color c = hf::Color::hex(fmt::format("#{:06x}", rgb).c_str());
  return {c.r, c.g, c.b};
}

// How far p lies outside a rectangle with rounded corners (negative inside).
float outside(Vec2 p, Vec2 centre, float half, float radius) {
  Vec2 q = glm::abs(p - centre) - Vec2(half - radius);
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// The interface's navy in a rounded square with a brass rim, lit from above: the frame the
// menu's buttons have.
Picture tile(int size) {
  const float s = float(size), half = s / 2 - 1, radius = s * 0.22f, rim = s * 0.03f;
  const Vec3 brassTop = linear(0xf6d996), brassBottom = linear(0xa9783a);
  const Vec3 navyTop = linear(0x3a4e64), navyBottom = linear(0x1b2633);
  Picture out(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Vec2 p(float(x) + 0.5f, float(y) + 0.5f), centre(s / 2);
      float edge = std::clamp(0.5f - outside(p, centre, half, radius), 0.0f, 1.0f);
      float face = std::clamp(0.5f - outside(p, centre, half - rim, radius - rim), 0.0f, 1.0f);
      float down = p.y / s;
      Vec3 colour = glm::mix(glm::mix(brassTop, brassBottom, down),
                             glm::mix(navyTop, navyBottom, down), face);
      out.at(x, y) = Vec4(colour * edge, edge);
    }
  }
  return out;
}

bool art(const fs::path& resources, const char* name, int width, int height, Picture& out,
         std::ostream& err) {
  fs::path file = resources / "Image/Title" / (std::string(name) + ".svg");
  hf::Image image = hf::readImage(file.string(), width, height);
  if (image.empty()) {
    err << fmt::format("the icons: cannot read {}\n", file.string());
    return false;
  }
  out = fromImage(image);
  return true;
}

}  // namespace

bool icons(const fs::path& resources, std::ostream& out, std::ostream& err) {
  const int clockSize = 200, nearClock = 184, tockWidth = 112, tockHeight = 120;
  Picture clock, smaller, small, tock;
  if (!art(resources, "title_emblem", clockSize, clockSize, clock, err) ||
      !art(resources, "title_emblem", nearClock, nearClock, smaller, err) ||
      !art(resources, "title_emblem", kSmall, kSmall, small, err) ||
      !art(resources, "title_tock", tockWidth, tockHeight, tock, err)) {
    return false;
  }
  fs::path folder = resources / "Image/Icon";
  out << "the icons\n";

  Picture window = tile(kLarge);
  place(window, clock, (kLarge - clockSize) / 2, (kLarge - clockSize) / 2);

  // Tock sits before the clock's lower right, clear of its hands at ten past ten.
  Picture large = tile(kLarge);
  const int aside = 14;  // the clock moves up and left to make room for him
  place(large, smaller, (kLarge - nearClock) / 2 - aside, (kLarge - nearClock) / 2 - aside);
  place(large, withShadow(tock, 2, 4, 6, 0.55f, {0.01f, 0.01f, 0.02f}), kLarge - tockWidth - 16,
        kLarge - tockHeight - 14);

  return save(window, folder / "window.png", out, err) &&
         save(large, folder / "icon_1.png", out, err) &&
         save(small, folder / "icon_0.png", out, err);
}

}  // namespace bake
