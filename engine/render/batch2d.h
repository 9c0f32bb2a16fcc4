#pragma once
// The interface layer: quads in screen pixels (origin bottom left, y up), drawn over the 3D view
// in the order they were added. Colours are linear like every Color in the engine and are turned
// into screen colours here. Build it anew every frame; the renderer reads it and clear() empties
// it. Textures are shared, so a quad keeps its texture alive until the batch is cleared.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/math.h"

namespace hf {

class Texture;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // from the bottom left
  bool contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
  Rect intersect(const Rect& o) const;
};

// Border widths of a 9-slice picture, in texels of its texture.
struct SliceBorders {
  float left = 0, bottom = 0, right = 0, top = 0;
};

class Batch2D {
 public:
  // Quads after this are cut to the rectangle (intersected with the one already set); pop to
  // return to the enclosing one.
  void pushClip(const Rect& rect);
  void popClip();

  // A coloured rectangle.
  void fill(const Rect& rect, Color color);
  // A textured rectangle; uv is the part of the texture (0..1, v = 0 at the bottom). A null
  // texture draws plain colour.
  void image(const Rect& rect, std::shared_ptr<Texture> texture, Color tint = {},
             Rect uv = {0, 0, 1, 1});
  // A 9-slice picture: corners keep their size (times borderScale), edges stretch one way, the
  // middle both.
  void nineSlice(const Rect& rect, std::shared_ptr<Texture> texture, SliceBorders borders,
                 Color tint = {}, float borderScale = 1);
  // Any four corners (bottom left, bottom right, top right, top left): turned or skewed quads.
  void quad(const Vec2 corners[4], std::shared_ptr<Texture> texture, Color tint = {},
            Rect uv = {0, 0, 1, 1});

  void clear();
  bool empty() const { return commands_.empty(); }

  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color;  // RGBA8, sRGB
  };
  struct Command {
    std::shared_ptr<Texture> texture;
    std::optional<Rect> clip;
    std::uint32_t firstVertex = 0, vertexCount = 0;  // 6 a quad
  };
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Command>& commands() const { return commands_; }

 private:
  void addQuad(const Vec2 p[4], const Vec2 uv[4], const std::shared_ptr<Texture>& texture,
               Color tint);
  std::vector<Vertex> vertices_;
  std::vector<Command> commands_;
  std::vector<Rect> clips_;
};

}  // namespace hf
