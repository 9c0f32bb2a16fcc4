#pragma once
// What the interface draws in one frame: quads in screen pixels (origin bottom left), in drawing
// order, for the renderer's 2D batch.
#include <memory>
#include <vector>

#include "core/math.h"

namespace hf {

class Texture;

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  ScreenRect intersect(const ScreenRect& o) const;
};

struct WidgetQuad {
  Vec2 corners[4];                   // bottom left, bottom right, top right, top left
  Vec2 uvMin{0}, uvMax{1};           // texture area, v = 0 at the bottom
  Color color;                       // linear, the group's alpha applied
  std::shared_ptr<Texture> texture;  // null: plain colour, or a glyph page
  int glyphPage = -1;                // a page of the font library's atlas, when >= 0
  int clip = -1;                     // index into clips, -1 for none
};

struct WidgetDrawList {
  std::vector<WidgetQuad> quads;
  std::vector<ScreenRect> clips;
  void clear() {
    quads.clear();
    clips.clear();
  }
};

// Where a graphic draws: its object's world matrix (canvas units to screen pixels) and what the
// groups and masks above it say.
struct DrawContext {
  Mat4 world{1};
  float alpha = 1;
  int clip = -1;
  float pixelScale = 1;  // screen pixels per local unit along x
};

// Adds a rectangle of local space as one quad through the world matrix.
void addQuad(WidgetDrawList& out, const DrawContext& ctx, Vec2 min, Vec2 max, Vec2 uvMin,
             Vec2 uvMax, Color color, const std::shared_ptr<Texture>& texture, int glyphPage = -1);

}  // namespace hf
