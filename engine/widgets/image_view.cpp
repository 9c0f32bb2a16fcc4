#include "widgets/image_view.h"

#include <algorithm>

#include "widgets/rect_transform.h"

namespace hf {

void ImageView::describe(Fields& f) {
  Graphic::describe(f);
  f("sprite", sprite);
  f("imageType", type);  // "type" names the component in data
  f("border", border);
  f("borderScale", borderScale);
  f("fillCenter", fillCenter);
  f("fillMethod", fillMethod);
  f("fillOrigin", fillOrigin);
  f("fillAmount", fillAmount);
  f("preserveAspect", preserveAspect);
  f("uvRect", uvRect);
}

std::optional<float> ImageView::tweenFloat(std::string_view name) const {
  if (name == channel::fill) return fillAmount;
  return std::nullopt;
}

void ImageView::setTweenFloat(std::string_view name, float value) {
  if (name == channel::fill) fillAmount = value;
}

void ImageView::build(WidgetDrawList& out, const DrawContext& ctx) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  LayoutRect r = rt->rect();
  Vec2 min = r.min, max = r.max();
  Vec2 uv0(uvRect.x, uvRect.y), uv1(uvRect.x + uvRect.z, uvRect.y + uvRect.w);
  Color c = drawColor();
  if (type == sliced && sprite.size.x > 0 && sprite.size.y > 0) {
    return buildSliced(out, ctx, min, max, c);
  }
  if (preserveAspect && sprite.size.x > 0 && sprite.size.y > 0) {
    Vec2 want = sprite.size * glm::abs(uv1 - uv0);
    float k = std::min(r.size.x / want.x, r.size.y / want.y);
    Vec2 size = want * k;
    min = r.center() - size * 0.5f;
    max = min + size;
  }
  if (type == filled) {
    float t = std::clamp(fillAmount, 0.0f, 1.0f);
    int axis = fillMethod == vertical ? 1 : 0;
    if (fillOrigin == 0) {
      max[axis] = min[axis] + (max[axis] - min[axis]) * t;
      uv1[axis] = uv0[axis] + (uv1[axis] - uv0[axis]) * t;
    } else {
      min[axis] = max[axis] - (max[axis] - min[axis]) * t;
      uv0[axis] = uv1[axis] - (uv1[axis] - uv0[axis]) * t;
    }
  }
  addQuad(out, ctx, min, max, uv0, uv1, c, sprite.texture);
}

void ImageView::buildSliced(WidgetDrawList& out, const DrawContext& ctx, Vec2 min, Vec2 max,
                            Color c) {
  Vec2 tex = glm::max(sprite.size, Vec2(1));
  // Border widths in local units; a rectangle smaller than its borders shrinks them evenly.
  float l = border.x * borderScale, b = border.y * borderScale;
  float rgt = border.z * borderScale, t = border.w * borderScale;
  Vec2 size = max - min;
  float sx = l + rgt > size.x && l + rgt > 0 ? size.x / (l + rgt) : 1;
  float sy = b + t > size.y && b + t > 0 ? size.y / (b + t) : 1;
  l *= sx, rgt *= sx, b *= sy, t *= sy;
  const float xs[4] = {min.x, min.x + l, max.x - rgt, max.x};
  const float ys[4] = {min.y, min.y + b, max.y - t, max.y};
  Vec2 uv0(uvRect.x, uvRect.y), uvSize(uvRect.z, uvRect.w);
  const float us[4] = {uv0.x, uv0.x + border.x / tex.x * uvSize.x,
                       uv0.x + uvSize.x - border.z / tex.x * uvSize.x, uv0.x + uvSize.x};
  const float vs[4] = {uv0.y, uv0.y + border.y / tex.y * uvSize.y,
                       uv0.y + uvSize.y - border.w / tex.y * uvSize.y, uv0.y + uvSize.y};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      addQuad(out, ctx, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
              {us[i + 1], vs[j + 1]}, c, sprite.texture);
    }
  }
}

}  // namespace hf
