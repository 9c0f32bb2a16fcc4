/*
 * Turns renders and drawn art into the finished PNG files. Inside a Picture, colour is linear
 * light already multiplied by its alpha, so averaging, placing and shading are plain weighted
 * sums. Encoded bytes are converted on the way in by fromImage, opaque and cutout, and converted
 * back by toImage just before save writes them. The locked and cleared looks are the exception:
 * they undo the multiplication, change the encoded colour, and restore the stored form afterwards.
 */
#include "tools/bake_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include "device/files.h"
#include "render/quantise.h"

namespace bake {
namespace {

using hf::Vec3;
using hf::Vec4;

// The sRGB curve, a straight piece near black and a power above it. Averages taken on encoded
// values would come out too dark, so pictures are kept in linear light.
float toLinear(float encoded) {
  return encoded <= 0.04045f ? encoded / 12.92f : std::pow((encoded + 0.055f) / 1.055f, 2.4f);
}
float toEncoded(float linear) {
  // The clamp clips light above 1 and keeps negative values away from pow, and it lets toImage fit
  // the result into a byte.
  linear = std::clamp(linear, 0.0f, 1.0f);
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}
Vec3 toLinear(Vec3 c) {
  return {toLinear(c.x), toLinear(c.y), toLinear(c.z)};
}
Vec3 toEncoded(Vec3 c) {
  return {toEncoded(c.x), toEncoded(c.y), toEncoded(c.z)};
}

// Reads the colour only, still encoded; the fourth byte, alpha, is left to the caller.
Vec3 encodedAt(const hf::Image& image, int x, int y) {
  const std::uint8_t* p = image.at(x, y);
  return Vec3(p[0], p[1], p[2]) / 255.0f;
}

// A colour "#rrggbb" as sRGB-encoded 0..1.
Vec3 hex(unsigned rgb) {
  return Vec3(float((rgb >> 16) & 0xff), float((rgb >> 8) & 0xff), float(rgb & 0xff)) / 255.0f;
}

// ---- hue, lightness, saturation, as the drawn buttons shifted their colours ----

Vec3 toHls(Vec3 c) {
  float high = std::max({c.x, c.y, c.z}), low = std::min({c.x, c.y, c.z});
  float l = (high + low) / 2;
  // A grey has no hue, and going on would divide by a zero difference. It gets hue 0 and
  // saturation 0, which fromHls turns back into the same grey.
  if (high - low < 1e-6f) return {0, l, 0};
  float d = high - low;
  float s = l <= 0.5f ? d / (high + low) : d / (2 - high - low);
  float h;
  if (high == c.x) {
    h = (c.y - c.z) / d;
  } else if (high == c.y) {
    h = 2 + (c.z - c.x) / d;
  } else {
    h = 4 + (c.x - c.y) / d;
  }
  // Just below red the hue is negative, so a whole turn is added before the wrap: -0.5 / 6 + 1 =
  // 0.917.
  h = std::fmod(h / 6 + 1, 1.0f);
  return {h, l, s};
}

// One channel around the hue circle: it rises from m1 to m2 over the first sixth, holds until a
// half, falls back by two thirds and then stays at m1.
float hueChannel(float m1, float m2, float h) {
  // The callers pass hues moved by a third either way, so h can lie below 0 or above 1 here.
  h = std::fmod(h + 1, 1.0f);
  if (h < 1.0f / 6) return m1 + (m2 - m1) * h * 6;
  if (h < 0.5f) return m2;
  if (h < 2.0f / 3) return m1 + (m2 - m1) * (2.0f / 3 - h) * 6;
  return m1;
}

Vec3 fromHls(Vec3 hls) {
  float h = hls.x, l = hls.y, s = hls.z;
  if (s <= 0) return {l, l, l};
  // m2 is the highest channel and m1 the lowest, with l midway between them. For l = 0.5 and s = 1
  // they are 1 and 0, so hue 0 gives pure red.
  float m2 = l <= 0.5f ? l * (1 + s) : l + s - l * s;
  float m1 = 2 * l - m2;
  return {hueChannel(m1, m2, h + 1.0f / 3), hueChannel(m1, m2, h),
          hueChannel(m1, m2, h - 1.0f / 3)};
}

// Applies `shift` to every pixel's encoded colour, keeping its alpha.
template <class Shift>
Picture shifted(const Picture& in, Shift shift) {
  Picture out = in;
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      Vec4 p = in.at(x, y);
      // A transparent pixel has no colour to recover, and dividing by its alpha would fail. It
      // stays as it was copied.
      if (p.w <= 0) continue;
      Vec3 encoded = toEncoded(Vec3(p) / p.w);
      // The shift gets the pixel's centre, so looks that vary with position are measured from the
      // middle of each pixel.
      Vec3 changed = shift(encoded, float(x) + 0.5f, float(y) + 0.5f);
      out.at(x, y) = Vec4(toLinear(changed) * p.w, p.w);
    }
  }
  return out;
}

// The inside of a polygon, by the even-odd rule.
bool inside(const std::vector<hf::Vec2>& polygon, hf::Vec2 p) {
  bool in = false;
  // j trails i by one and starts at the last point, so the closing edge is tested too.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const hf::Vec2 &a = polygon[i], &b = polygon[j];
    // An edge counts only when its ends lie on different sides of p's height. That skips level
    // edges, so the division is never by zero, and a corner shared by two edges is not counted
    // twice as the ray passes it.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      in = !in;
    }
  }
  return in;
}

// A four-pointed star of radius r at (cx, cy), its waist at 0.22 r, as the drawn buttons had.
std::vector<hf::Vec2> star(float cx, float cy, float r) {
  const float w = r * 0.22f;
  return {{cx, cy - r}, {cx + w, cy - w}, {cx + r, cy}, {cx + w, cy + w},
          {cx, cy + r}, {cx - w, cy + w}, {cx - r, cy}, {cx - w, cy - w}};
}

// Paints the shape over the picture in an encoded colour, each pixel covered as much as 4 x 4
// samples inside it say.
void paint(Picture& picture, const std::vector<hf::Vec2>& shape, Vec3 colour, float opacity) {
  // The bounds start inside out so that the first point sets all four. Only pixels in this box,
  // cut to the picture, are sampled.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const hf::Vec2& p : shape) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  Vec4 ink(toLinear(colour), 1);
  for (int y = std::max(0, int(y0)); y < std::min(picture.height, int(y1) + 1); ++y) {
    for (int x = std::max(0, int(x0)); x < std::min(picture.width, int(x1) + 1); ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx)
          hits +=
              inside(shape, {float(x) + (float(sx) + 0.5f) / 4, float(y) + (float(sy) + 0.5f) / 4});
      }
      // With 8 of the 16 samples inside and opacity 1, a is 0.5. The ink's own alpha is 1, so the
      // mix below keeps the pixel multiplied by its alpha.
      float a = opacity * float(hits) / 16;
      Vec4& p = picture.at(x, y);
      p = ink * a + p * (1 - a);
    }
  }
}

// One axis of an area average: the weights of the source cells that output cell i covers, when
// `from` source cells starting at `start` become `to` cells.
struct Span {
  // Index of the source cell that weights[0] belongs to; negative when the span starts before the
  // picture.
  int first = 0;
  std::vector<float> weights;
};
std::vector<Span> spans(float start, float from, int to, int limit) {
  std::vector<Span> out(static_cast<std::size_t>(to));
  // Source cells per output cell. Three cells into two gives 1.5: the first output takes cells 0
  // and 1 with weights 2/3 and 1/3, the second takes cells 1 and 2 with 1/3 and 2/3.
  float step = from / float(to);
  for (int i = 0; i < to; ++i) {
    float a = start + step * float(i), b = a + step;
    Span& s = out[std::size_t(i)];
    s.first = int(std::floor(a));
    for (int c = s.first; float(c) < b; ++c) {
      float overlap = std::min(b, float(c + 1)) - std::max(a, float(c));
      // A cell beyond the picture keeps its place with weight 0, so weight k still belongs to cell
      // first + k. The rest are not scaled up to make good, so area outside the picture counts as
      // transparent.
      s.weights.push_back(c >= 0 && c < limit ? overlap / step : 0);
    }
  }
  return out;
}

// The area average splits into one pass along x and one along y, which costs far less than
// weighing a whole block of source pixels for each output pixel.
Picture average(const Picture& in, float x, float y, float w, float h, int outW, int outH) {
  std::vector<Span> across = spans(x, w, outW, in.width);
  std::vector<Span> down = spans(y, h, outH, in.height);
  // Rows first, into a picture as tall as the source.
  Picture rows(outW, in.height);
  for (int row = 0; row < in.height; ++row) {
    for (int i = 0; i < outW; ++i) {
      const Span& s = across[std::size_t(i)];
      Vec4 sum(0);
      for (std::size_t k = 0; k < s.weights.size(); ++k) {
        // The test also guards the read: cells outside the picture have weight 0 and must not be
        // fetched.
        if (s.weights[k] > 0) sum += in.at(s.first + int(k), row) * s.weights[k];
      }
      rows.at(i, row) = sum;
    }
  }
  Picture out(outW, outH);
  for (int j = 0; j < outH; ++j) {
    const Span& s = down[std::size_t(j)];
    for (int i = 0; i < outW; ++i) {
      Vec4 sum(0);
      for (std::size_t k = 0; k < s.weights.size(); ++k) {
        if (s.weights[k] > 0) sum += rows.at(i, s.first + int(k)) * s.weights[k];
      }
      out.at(i, j) = sum;
    }
  }
  return out;
}

}  // namespace

Picture fromImage(const hf::Image& image) {
  Picture out(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The image holds colour apart from its alpha, so the multiplication is done here, after
      // decoding.
      float a = float(image.at(x, y)[3]) / 255;
      out.at(x, y) = Vec4(toLinear(encodedAt(image, x, y)) * a, a);
    }
  }
  return out;
}

void place(Picture& under, const Picture& top, int x, int y) {
  // Where the top picture hangs over the left or upper edge, the loops start at its first visible
  // row and column; the other ends stop at whichever picture finishes first.
  for (int row = std::max(0, -y); row < top.height && y + row < under.height; ++row) {
    for (int col = std::max(0, -x); col < top.width && x + col < under.width; ++col) {
      const Vec4& t = top.at(col, row);
      Vec4& u = under.at(x + col, y + row);
      // The top colour already carries its alpha, so only the lower pixel is scaled. With t.w = 1
      // the lower one vanishes, with 0 it is unchanged.
      u = t + u * (1 - t.w);
    }
  }
}

// Ignores the render's alpha and marks each pixel as fully covered. The rectangle is not clipped
// here, so it has to lie within the render.
Picture opaque(const hf::Image& render, PixelRect rect) {
  Picture out(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x)
      out.at(x, y) = Vec4(toLinear(encodedAt(render, rect.x + x, rect.y + y)), 1);
  }
  return out;
}

// Finds each pixel's cover from how far it changes between the two backgrounds. Both renders must
// show the same pose, or the difference would no longer measure the background alone.
Picture cutout(const hf::Image& overBlack, const hf::Image& overWhite, PixelRect rect) {
  // The two backgrounds as the renders show them, read at a corner that nothing covers: the
  // view's tone map moves white off 1, so it is measured rather than assumed.
  Vec3 black = encodedAt(overBlack, rect.x, rect.y);
  Vec3 white = encodedAt(overWhite, rect.x, rect.y);
  // The floor keeps the division below finite if a channel reads the same in both corners.
  Vec3 gap = glm::max(white - black, Vec3(1e-3f));
  Picture out(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      Vec3 b = encodedAt(overBlack, rect.x + x, rect.y + y);
      Vec3 w = encodedAt(overWhite, rect.x + x, rect.y + y);
      Vec3 through = (w - b) / gap;  // how much background each channel lets through
      // With backgrounds at 0 and 1, a pixel of 0.4 over black and 0.9 over white lets 0.5
      // through. Its alpha is 0.5 and its colour 0.4 / 0.5 = 0.8.
      float alpha = std::clamp(1 - (through.x + through.y + through.z) / 3, 0.0f, 1.0f);
      // Less cover than one step of an 8-bit alpha counts as none, which also keeps the division
      // by alpha away from zero.
      if (alpha < 1.0f / 255) {
        out.at(x, y) = Vec4(0);
        continue;
      }
      // Over black, a pixel is its colour times its cover plus what black shows through.
      Vec3 colour = glm::clamp((b - black * (1 - alpha)) / alpha, Vec3(0), Vec3(1));
      out.at(x, y) = Vec4(toLinear(colour) * alpha, alpha);
    }
  }
  return out;
}

PixelRect coverage(const Picture& picture, float threshold) {
  // Starts inside out; x1 stays at -1 when no pixel passes the threshold, and the result is then
  // the empty rectangle.
  int x0 = picture.width, y0 = picture.height, x1 = -1, y1 = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y).w <= threshold) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y);
      x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  // Both ends are included, hence the + 1: columns 3 to 5 are three wide.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Treats alpha as weight and finds the direction in which the picture spreads most, from the
// second moments about its centre of mass. Without any cover it returns a default Axis.
Axis longAxis(const Picture& picture) {
  double sum = 0, mx = 0, my = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      double a = picture.at(x, y).w;
      sum += a, mx += a * x, my += a * y;
    }
  }
  if (sum <= 0) return {};
  mx /= sum, my /= sum;
  double xx = 0, yy = 0, xy = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      double a = picture.at(x, y).w, dx = x - mx, dy = y - my;
      xx += a * dx * dx, yy += a * dy * dy, xy += a * dx * dy;
    }
  }
  // y grows downward, so a positive angle runs down to the right. Halving atan2 keeps it within a
  // quarter turn either way, enough for a line without a direction.
  double angle = 0.5 * std::atan2(2 * xy, xx - yy);
  double mean = (xx + yy) / 2, spread = std::sqrt((xx - yy) * (xx - yy) / 4 + xy * xy);
  // The spreads along and across the axis. They are not divided by the total weight, as that
  // cancels in the ratio, and the floor on the minor one covers a shape a single pixel thick.
  double major = mean + spread, minor = std::max(mean - spread, 1e-9);
  float degrees = float(glm::degrees(angle));
  if (degrees <= -90) degrees += 180;
  // The moments grow with the square of length, so the root gives a ratio of lengths: about 4 for
  // a bar of 40 x 10.
  return {degrees, float(std::sqrt(major / minor))};
}

// The square may reach past the picture, and what lies outside becomes transparent margin. A side
// of 590 shrunk to 118 leaves an item 550 long at 110.
Picture square(const Picture& picture, float centreX, float centreY, float side, int size) {
  return average(picture, centreX - side / 2, centreY - side / 2, side, side, size, size);
}

// Width and height are scaled separately, so a different aspect ratio stretches the picture.
Picture resize(const Picture& picture, int width, int height) {
  return average(picture, 0, 0, float(picture.width), float(picture.height), width, height);
}

Picture withShadow(const Picture& picture, float dx, float dy, float radius, float opacity,
                   Vec3 colour) {
  // The alpha, moved and blurred by three box passes each way (close to a Gaussian).
  const int w = picture.width, h = picture.height;
  std::vector<float> shade(std::size_t(w) * std::size_t(h), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Looks back by the offset, which moves the shade forward: with an offset of 3, 4, pixel
      // (10, 10) takes the alpha at (7, 6). Sources off the picture leave 0.
      int sx = int(std::lround(float(x) - dx)), sy = int(std::lround(float(y) - dy));
      if (sx >= 0 && sx < w && sy >= 0 && sy < h)
        shade[std::size_t(y) * w + x] = picture.at(sx, sy).w;
    }
  }
  // Half width of one box. Three passes share the radius, so 6 gives 2 and a box of 5 pixels; the
  // minimum of 1 means even a tiny radius blurs a little.
  int r = std::max(1, int(std::lround(radius / 3)));
  std::vector<float> line;
  // Works on rows and columns alike: `stride` steps along a line and `lineStride` leads to the
  // next one.
  auto blur = [&](int count, int stride, int lines, int lineStride) {
    line.resize(std::size_t(count));
    for (int l = 0; l < lines; ++l) {
      float* row = shade.data() + std::size_t(l) * lineStride;
      for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < count; ++i) {
          float sum = 0;
          for (int j = std::max(0, i - r); j <= std::min(count - 1, i + r); ++j)
            sum += row[std::size_t(j) * stride];
          // Results go to a side buffer, because writing them in place would feed blurred values
          // into the next windows. The divisor stays at the full box near an edge, as if the shade
          // were empty beyond it.
          line[std::size_t(i)] = sum / float(2 * r + 1);
        }
        for (int i = 0; i < count; ++i)
          row[std::size_t(i) * stride] = line[std::size_t(i)];
      }
    }
  };
  blur(w, 1, h, w);
  // The same blur down the columns: h samples w apart, for w columns lying side by side.
  blur(h, w, w, 1);
  Picture out(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float a = shade[std::size_t(y) * w + x] * opacity;
      Vec4 under(colour * a, a);
      const Vec4& over = picture.at(x, y);
      // The shade shows only where the picture leaves room, so a fully covered pixel keeps its
      // colour.
      out.at(x, y) = over + under * (1 - over.w);
    }
  }
  return out;
}

Picture lockedLook(const Picture& normal) {
  const Vec3 slate = hex(0x26313e), frost = hex(0x1b2633);
  const float height = float(normal.height);
  return shifted(normal, [&](Vec3 c, float, float y) {
    Vec3 hls = toHls(c);
    // Keeps the hue but a fifth of the saturation and 78% of the lightness, so the room can still
    // be made out beneath the slate and frost.
    Vec3 grey = fromHls({hls.x, hls.y * 0.78f, hls.z * 0.2f});
    Vec3 cold = glm::mix(grey, slate, 0.3f);
    // Runs from 0.15 at the top to 0.6 at the bottom.
    float veil = 0.15f + 0.45f * (y / height);  // frosted more toward the bottom
    return glm::mix(cold, frost, veil);
  });
}

Picture clearedLook(const Picture& normal) {
  const Vec3 brass = hex(0xf3c772), light = hex(0xffe2a0);
  const float w = float(normal.width), h = float(normal.height);
  Picture out = shifted(normal, [&](Vec3 c, float x, float y) {
    Vec3 hls = toHls(c);
    // A lightness of 0.5 becomes 0.545. The caps stop highlights short of white and keep the
    // saturation in range for fromHls.
    Vec3 lifted =
        fromHls({hls.x, std::min(0.92f, hls.y * 1.05f + 0.02f), std::min(1.0f, hls.z * 1.05f)});
    // The light falls on the room more than on the dark behind it, which stays night.
    float lit = 0.3f + 0.7f * hls.y;
    Vec3 warm = glm::mix(lifted, brass, 0.13f * lit);
    // The clear light: brightest a little above the middle, gone at 60% of the size away.
    float dx = (x / w - 0.5f) / 0.6f, dy = (y / h - 0.4f) / 0.6f;
    // Falls off evenly with distance: a quarter of the way out, three quarters of the glow is
    // left. The max stops it from turning negative and darkening the corners.
    float glow = 0.28f * lit * std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
    return glm::mix(warm, light, glow);
  });
  const Vec3 glint = hex(0xf6d996);
  // Centres and radii are shares of the picture's size; at 282 x 272 the first star has a radius
  // of about 17 pixels. They are painted after the shift, so the warming does not alter their
  // colour.
  for (auto [fx, fy, fr] : std::array<std::array<float, 3>, 3>{
           {{0.5f, 0.16f, 0.062f}, {0.585f, 0.27f, 0.027f}, {0.42f, 0.09f, 0.023f}}}) {
    paint(out, star(fx * w, fy * h, fr * (w + h) / 2), glint, 1);
  }
  return out;
}

hf::Image toImage(const Picture& picture) {
  hf::Image out;
  out.width = picture.width;
  out.height = picture.height;
  out.rgba.resize(picture.pixels.size() * 4);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    Vec4 p = picture.pixels[i];
    float a = std::clamp(p.w, 0.0f, 1.0f);
    // Divides the alpha out again before encoding, since PNG stores colour unmultiplied. A pixel
    // with no cover is written as black instead of dividing by zero.
    Vec3 colour = a > 0 ? toEncoded(Vec3(p) / a) : Vec3(0);
    std::uint8_t* o = out.rgba.data() + i * 4;
    for (int c = 0; c < 3; ++c)
      o[c] = std::uint8_t(std::lround(colour[c] * 255));
    o[3] = std::uint8_t(std::lround(a * 255));
  }
  return out;
}

bool save(const Picture& picture, const std::filesystem::path& file, std::ostream& out,
          std::ostream& err) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A failure here is not reported by itself; it shows up as the failed write that follows.
  fs::create_directories(file.parent_path(), ec);
  if (!hf::writePng(file.string(), hf::quantise(toImage(picture)))) {
    err << fmt::format("cannot write {}\n", file.string());
    return false;
  }
  // Comes after the write on purpose: if the PNG cannot be written, the drawing is still there.
  // remove returns false when there was none, which leaves the note off the printed line.
  bool replaced = fs::remove(fs::path(file).replace_extension(".svg"), ec);
  out << fmt::format("  {} ({} x {}, {:.1f} KB){}\n",
                     file.lexically_relative(hf::resourcesFolder()).generic_string(), picture.width,
                     picture.height, double(fs::file_size(file, ec)) / 1024,
                     replaced ? ", its drawing removed" : "");
  return true;
}

}  // namespace bake
