#include "widgets/rect_transform.h"

#include <cmath>

#include "scene/object.h"

namespace hf {

void RectTransform::describe(Fields& f) {
  f("anchorMin", anchorMin);
  f("anchorMax", anchorMax);
  f("pivot", pivot);
  f("anchoredPosition", anchoredPosition);
  f("sizeDelta", sizeDelta);
}

void RectTransform::setOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::stretch(Vec2 insetMin, Vec2 insetMax) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  setOffsets(insetMin, -insetMax);
}

void RectTransform::setSize(Vec2 size) {
  Vec2 parentSize(0);
  if (Object* p = object().parent()) {
    if (auto* pr = p->getComponent<RectTransform>()) parentSize = pr->size();
  }
  sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

LayoutRect RectTransform::placeIn(const LayoutRect& parent) const {
  Vec2 a0 = parent.min + parent.size * anchorMin;
  Vec2 a1 = parent.min + parent.size * anchorMax;
  Vec2 size = a1 - a0 + sizeDelta;
  Vec2 at = a0 + (a1 - a0) * pivot + anchoredPosition;
  return {at - size * pivot, size};
}

void RectTransform::applyLayout(const LayoutRect& parent) {
  Transform& t = transform();
  Vec3 local = t.localPosition();
  // Someone else moved the Transform since the last layout: follow it.
  if (placed_ && (local.x != written_.x || local.y != written_.y)) {
    anchoredPosition += Vec2(local.x, local.y) - written_;
  }
  Vec2 a0 = parent.min + parent.size * anchorMin;
  Vec2 a1 = parent.min + parent.size * anchorMax;
  Vec2 size = a1 - a0 + sizeDelta;
  Vec2 at = a0 + (a1 - a0) * pivot + anchoredPosition;
  rect_ = {-size * pivot, size};
  if (!placed_ || local.x != at.x || local.y != at.y) t.setLocalPosition(Vec3(at, local.z));
  written_ = at;
  placed_ = true;
}

void RectTransform::screenCorners(Vec2 out[4]) const {
  const Mat4& m = transform().localToWorld();
  Vec2 lo = rect_.min, hi = rect_.max();
  const Vec2 local[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  for (int i = 0; i < 4; ++i)
    out[i] = Vec2(m * Vec4(local[i], 0, 1));
}

std::optional<Vec2> RectTransform::screenToLocal(Vec2 screen) const {
  // The screen looks along +z; meet the element's plane there.
  const Mat4& m = transform().localToWorld();
  Vec3 origin(m[3]);
  Vec3 normal = glm::cross(Vec3(m[0]), Vec3(m[1]));
  if (std::abs(normal.z) < 1e-6f * glm::length(normal) || glm::length(normal) == 0) {
    return std::nullopt;
  }
  Vec3 from(screen, 0);
  float t = glm::dot(origin - from, normal) / normal.z;
  Vec3 hit = from + Vec3(0, 0, t);
  Vec4 local = glm::inverse(m) * Vec4(hit, 1);
  return Vec2(local);
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
  auto local = screenToLocal(screen);
  return local && rect_.contains(*local);
}

}  // namespace hf
