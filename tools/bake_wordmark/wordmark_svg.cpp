#include "wordmark_svg.h"

#include <fmt/format.h>

#include <cmath>

namespace wordmark {
namespace {

// The brass of the interface (#DEAA5C) as lit metal: light from above, a dark horizon just below
// the middle, warm bounce light at the foot.
constexpr const char* kFaceGradient =
    "<linearGradient id=\"face\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
    "<stop offset=\"0%\" stop-color=\"#FBE8B8\"/>"
    "<stop offset=\"28%\" stop-color=\"#EFC987\"/>"
    "<stop offset=\"52%\" stop-color=\"#DEAA5C\"/>"
    "<stop offset=\"60%\" stop-color=\"#B98642\"/>"
    "<stop offset=\"82%\" stop-color=\"#D4A25C\"/>"
    "<stop offset=\"100%\" stop-color=\"#EBC88E\"/>"
    "</linearGradient>";
constexpr const char* kShadow = "#0B1119";
constexpr const char* kBody = "#5C3D1D";  // the letters' sides
constexpr const char* kRim = "#6E4A24";   // the outline
constexpr const char* kEdge = "#FFF2CF";  // light caught by the top edges

std::string path(const std::string& d, const std::string& attributes) {
  return fmt::format("<path d=\"{}\" {}/>\n", d, attributes);
}

}  // namespace

std::string wordmarkSvg(const GlyphPaths& glyphs, float size, const Emboss& e) {
  const Box& ink = glyphs.ink;
  float margin = e.margin * size;
  float depth = e.depth * size, rim = e.rim * size, edge = e.edge * size;
  float drop = e.shadow * size, blur = e.blur * size;
  int width = static_cast<int>(std::ceil(ink.width() + 2 * margin));
  int height = static_cast<int>(std::ceil(ink.height() + 2 * margin + depth + drop));
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
      "viewBox=\"0 0 {0} {1}\">\n<defs>{2}</defs>\n"
      "<g transform=\"translate({3:.2f} {4:.2f})\">\n",
      width, height, kFaceGradient, margin - ink.minX, margin - ink.minY);
  const std::string& d = glyphs.data;
  // Four strokes, each narrower and on top of the last, add up to a shadow that is densest under
  // the letters and fades over `blur`.
  for (int i = 4; i >= 1; --i) {
    svg += path(d, fmt::format("transform=\"translate(0 {:.2f})\" fill=\"{}\" stroke=\"{}\" "
                               "stroke-width=\"{:.2f}\" stroke-linejoin=\"round\" opacity=\"0.09\"",
                               drop + depth, kShadow, kShadow, blur * i / 2));
  }
  int steps = std::max(1, static_cast<int>(std::ceil(depth / 1.5f)));
  for (int i = steps; i >= 1; --i) {
    svg += path(d, fmt::format("transform=\"translate(0 {:.2f})\" fill=\"{}\" stroke=\"{}\" "
                               "stroke-width=\"{:.2f}\" stroke-linejoin=\"round\"",
                               depth * i / steps, kBody, kBody, rim));
  }
  svg += path(d, fmt::format("fill=\"{}\" stroke=\"{}\" stroke-width=\"{:.2f}\" "
                             "stroke-linejoin=\"round\"",
                             kRim, kRim, rim));
  svg += path(d, fmt::format("transform=\"translate(0 {:.2f})\" fill=\"{}\"", -edge, kEdge));
  svg += path(d, "fill=\"url(#face)\"");
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace wordmark
