#pragma once
// Pixels on the CPU: 8-bit RGBA, rows from the top. Used for screenshots and texture uploads.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hf {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first

  bool empty() const { return width <= 0 || height <= 0; }
  // The pixel at (x, y) counted from the top left; no bounds check beyond an assert.
  const std::uint8_t* at(int x, int y) const { return rgba.data() + (y * width + x) * 4; }
};

// A picture of at most 256 colours, one byte a pixel naming an entry of the palette, written as an
// indexed PNG: a third to a quarter of the bytes of the same picture in full colour.
struct IndexedImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;                  // width * height, top row first
  std::vector<std::array<std::uint8_t, 4>> palette;  // RGBA, straight alpha; 1 to 256 entries
};

// Reads a PNG or an SVG (rasterised at its own size, or at the given width and height when both
// are above 0). Returns an empty image and logs an error naming the file when it cannot.
Image readImage(const std::string& path, int svgWidth = 0, int svgHeight = 0);
// Writes a PNG; false, with an error in the log, when it cannot.
bool writePng(const std::string& path, const Image& image);
bool writePng(const std::string& path, const IndexedImage& image);

}  // namespace hf
