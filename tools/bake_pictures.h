#pragma once
// The pixel work of `halfturn-tool bake`: cutting a render out of its background, framing and
// shrinking it, and the looks of a stage button. Renders come in as the game draws them,
// sRGB-encoded; the work is done in linear light with alpha multiplied in, so that shrinking a
// picture neither darkens it nor fringes its edges.
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "core/math.h"
#include "render/image.h"

namespace bake {

struct Picture {
  int width = 0, height = 0;
  std::vector<hf::Vec4> pixels;  // linear RGB times alpha, then alpha; top row first

  Picture() = default;
  Picture(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h)) {}
  hf::Vec4& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + x]; }
  const hf::Vec4& at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + x]; }
};

// Pixels from the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// A picture read from a file (8-bit sRGB, straight alpha).
Picture fromImage(const hf::Image& image);
// Lays `top` over `under` with its top left corner at (x, y).
void place(Picture& under, const Picture& top, int x, int y);

// The part of a render inside `rect`, opaque.
Picture opaque(const hf::Image& render, PixelRect rect);
// The part of two renders of one view inside `rect`, one over black and one over white: where
// the background shows through, the picture is transparent in the measure that it does.
Picture cutout(const hf::Image& overBlack, const hf::Image& overWhite, PixelRect rect);

// The smallest rectangle holding every pixel more opaque than `threshold`; empty when none is.
PixelRect coverage(const Picture& picture, float threshold = 0.02f);

// The long axis of the picture's shapes, weighed by their alpha: its angle in degrees from the
// right-hand direction, turning downward (the rows' direction), within (-90, 90]; and how many
// times longer the shapes are along it than across it.
struct Axis {
  float degrees = 0;
  float elongation = 1;
};
Axis longAxis(const Picture& picture);

// The square of side `side` centred on (centreX, centreY), in the picture's pixels, shrunk or
// grown to `size` x `size` by averaging each output pixel's area; outside the picture is clear.
Picture square(const Picture& picture, float centreX, float centreY, float side, int size);
// The whole picture averaged down (or up) to width x height.
Picture resize(const Picture& picture, int width, int height);

// A soft shadow under the picture's shapes, offset by (dx, dy) pixels (down is positive),
// blurred over `radius` pixels, at `opacity` in the colour `colour` (linear).
Picture withShadow(const Picture& picture, float dx, float dy, float radius, float opacity,
                   hf::Vec3 colour);

// A stage button's looks, made from its normal picture. Locked: the colour drained toward slate
// and the lower part frosted, as behind cold glass. Cleared: the colours warmed toward brass, the
// middle lit, and a brass glint near the top.
Picture lockedLook(const Picture& normal);
Picture clearedLook(const Picture& normal);

// Back to 8-bit sRGB with straight alpha.
hf::Image toImage(const Picture& picture);

// Writes the picture as a PNG of 256 colours, making its folder, and removes a drawing of the
// same name (.svg) beside it: the game prefers the PNG, so the drawing would be dead weight.
// Prints a line naming the file (from the resources folder) and its size; false, with the reason
// on `err`, when it cannot be written.
bool save(const Picture& picture, const std::filesystem::path& file, std::ostream& out,
          std::ostream& err);

}  // namespace bake
