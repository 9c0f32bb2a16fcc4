/*
 * Converts between the forms used in data (hex sRGB text, Euler degrees) and the linear colours,
 * quaternions and matrices used in calculation. quatToEuler undoes eulerToQuat, so both must keep
 * the same axis order; its results pass through snapDegrees and wrapDegrees to land in [0, 360).
 */
#include "core/math.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace hf {
namespace {

float srgbToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float snapDegrees(float d) {
  float w = wrapDegrees(d);
  float r = std::round(w);
  if (std::fabs(w - r) < 1e-4f) w = r;
  // Snapping can round up to 360 itself: 359.99995 becomes 360 and must read as 0.
  return w >= 360.0f ? w - 360.0f : w;
}

}  // namespace

Color Color::hex(const char* text) {
  unsigned r = 255, g = 0, b = 255, a = 255;
  if (!text || text[0] != '#') return {1, 0, 1, 1};
  std::size_t n = std::strlen(text + 1);
  int got = 0;
  if (n == 6) got = std::sscanf(text + 1, "%2x%2x%2x", &r, &g, &b), a = 255;
  if (n == 8) got = std::sscanf(text + 1, "%2x%2x%2x%2x", &r, &g, &b, &a);
  if (got < 3) return {1, 0, 1, 1};
  return {srgbToLinear(r / 255.0f), srgbToLinear(g / 255.0f), srgbToLinear(b / 255.0f), a / 255.0f};
}

Color lerp(Color a, Color b, float t) {
  return Color::fromVec(glm::mix(a.vec(), b.vec(), t));
}

float wrapDegrees(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  if (w < 0) w += 360.0f;
  // In float, -1e-9 + 360 rounds to exactly 360, which lies outside the range.
  return w >= 360.0f ? 0.0f : w;
}

Quat eulerToQuat(Vec3 d) {
  Vec3 r = glm::radians(d);
  Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 quatToEuler(Quat q) {
  // With R = Ry * Rx * Rz: m[2][1] (row 1 of column 2) = -sin(x).
  Mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the element just past 1, where asin gives NaN.
  float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put all of the turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {snapDegrees(glm::degrees(x)), snapDegrees(glm::degrees(y)), snapDegrees(glm::degrees(z))};
}

// Relies on the default floating-point rounding mode: 2.5 gives 2, 3.5 gives 4.
int roundHalfEven(double value) {
  return int(std::nearbyint(value));
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns means the scale acts first, along the unrotated axes.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1);
  return m;
}

}  // namespace hf
