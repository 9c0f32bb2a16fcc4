/*
 * Collects quads as vertices and groups them into draw commands. Every drawing call ends in
 * addQuad(), which applies the current clip, packs the colour and extends the last command or
 * starts a new one. The clip stack affects only quads added while a clip is set, since each
 * command keeps its own copy.
 */
#include "render/batch2d.h"

#include <algorithm>
#include <cmath>

#include "render/texture.h"

namespace hf {
namespace {

std::uint8_t toByte(float v) {
  // Rounds to nearest: 0.5 becomes 127.5, stored as 128.
  return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

float linearToSrgb(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  // The sRGB curve: a straight line near black, a power curve above it.
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// Red sits in the lowest byte and alpha in the highest, so opaque red is 0xFF0000FF. Alpha is
// coverage, not light, and skips the sRGB curve.
std::uint32_t pack(Color c) {
  return std::uint32_t(toByte(linearToSrgb(c.r))) | std::uint32_t(toByte(linearToSrgb(c.g))) << 8 |
         std::uint32_t(toByte(linearToSrgb(c.b))) << 16 | std::uint32_t(toByte(c.a)) << 24;
}

}  // namespace

Rect Rect::intersect(const Rect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
  // Rectangles that do not meet give size zero, not a negative one: spans 0..10 and 20..30 give x
  // 20, width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Batch2D::pushClip(const Rect& rect) {
  // Each entry is already cut by those beneath it, so the top one alone is the full clip.
  clips_.push_back(clips_.empty() ? rect : clips_.back().intersect(rect));
}

void Batch2D::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void Batch2D::fill(const Rect& rect, Color color) {
  image(rect, nullptr, color);
}

void Batch2D::image(const Rect& r, std::shared_ptr<Texture> texture, Color tint, Rect uv) {
  const Vec2 p[4] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  const Vec2 t[4] = {{uv.x, uv.y},
                     {uv.x + uv.width, uv.y},
                     {uv.x + uv.width, uv.y + uv.height},
                     {uv.x, uv.y + uv.height}};
  addQuad(p, t, texture, tint);
}

void Batch2D::quad(const Vec2 corners[4], std::shared_ptr<Texture> texture, Color tint, Rect uv) {
  const Vec2 t[4] = {{uv.x, uv.y},
                     {uv.x + uv.width, uv.y},
                     {uv.x + uv.width, uv.y + uv.height},
                     {uv.x, uv.y + uv.height}};
  addQuad(corners, t, texture, tint);
}

void Batch2D::addQuad(const Vec2 p[4], const Vec2 uv[4], const std::shared_ptr<Texture>& texture,
                      Color tint) {
  std::optional<Rect> clip;
  if (!clips_.empty()) clip = clips_.back();
  // Nothing could show through an empty clip, so no vertices or command are made.
  if (clip && (clip->width <= 0 || clip->height <= 0)) return;
  // Only the last command is compared: joining an earlier one would draw this quad beneath those
  // added in between.
  bool sameState =
      !commands_.empty() && commands_.back().texture == texture &&
      commands_.back().clip.has_value() == clip.has_value() &&
      (!clip || (commands_.back().clip->x == clip->x && commands_.back().clip->y == clip->y &&
                 commands_.back().clip->width == clip->width &&
                 commands_.back().clip->height == clip->height));
  if (!sameState) {
    commands_.push_back({texture, clip, std::uint32_t(vertices_.size()), 0});
  }
  std::uint32_t color = pack(tint);
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  for (int i : {0, 1, 2, 0, 2, 3})
    vertices_.push_back({p[i], uv[i], color});
  commands_.back().vertexCount += 6;
}

void Batch2D::nineSlice(const Rect& r, std::shared_ptr<Texture> texture, SliceBorders b, Color tint,
                        float borderScale) {
  // Without a texture the size counts as 1, which keeps the divisions below defined.
  float tw = texture ? float(texture->width()) : 1, th = texture ? float(texture->height()) : 1;
  float l = b.left * borderScale, rt = b.right * borderScale;
  float bt = b.bottom * borderScale, tp = b.top * borderScale;
  // A rectangle smaller than its borders shrinks the borders rather than turning them over.
  float sx = l + rt > r.width && l + rt > 0 ? r.width / (l + rt) : 1;
  // Borders of 30 and 30 in a height of 40 scale by 2/3 to 20 each, leaving no middle row.
  float sy = bt + tp > r.height && bt + tp > 0 ? r.height / (bt + tp) : 1;
  const float xs[4] = {r.x, r.x + l * sx, r.x + r.width - rt * sx, r.x + r.width};
  const float ys[4] = {r.y, r.y + bt * sy, r.y + r.height - tp * sy, r.y + r.height};
  // Texture cuts use the unscaled borders: 8 texels of 32 on both sides give 0, 0.25, 0.75, 1,
  // whatever borderScale is.
  const float us[4] = {0, b.left / tw, 1 - b.right / tw, 1};
  const float vs[4] = {0, b.bottom / th, 1 - b.top / th, 1};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // Zero borders or a used-up middle leave empty cells.
      if (cell.width <= 0 || cell.height <= 0) continue;
      image(cell, texture, tint, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
    }
  }
}

void Batch2D::clear() {
  vertices_.clear();
  commands_.clear();
  clips_.clear();
}

}  // namespace hf
