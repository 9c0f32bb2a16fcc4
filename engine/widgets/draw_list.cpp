#include "widgets/draw_list.h"

#include <algorithm>

namespace hf {

ScreenRect ScreenRect::intersect(const ScreenRect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void addQuad(WidgetDrawList& out, const DrawContext& ctx, Vec2 min, Vec2 max, Vec2 uvMin,
             Vec2 uvMax, Color color, const std::shared_ptr<Texture>& texture, int glyphPage) {
  if (max.x <= min.x || max.y <= min.y) return;
  color.a *= ctx.alpha;
  if (color.a <= 0) return;
  WidgetQuad q;
  const Vec2 local[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  for (int i = 0; i < 4; ++i)
    q.corners[i] = Vec2(ctx.world * Vec4(local[i], 0, 1));
  q.uvMin = uvMin;
  q.uvMax = uvMax;
  q.color = color;
  q.texture = texture;
  q.glyphPage = glyphPage;
  q.clip = ctx.clip;
  out.quads.push_back(std::move(q));
}

}  // namespace hf
