#pragma once
// Maths types of the engine. The world is left-handed: +x right, +y up, +z forward. Angles in data
// and in the game are degrees; Euler angles apply z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace hf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

// Linear RGBA, components usually 0..1 (above 1 for emission).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  Vec4 vec() const { return {r, g, b, a}; }
  static Color fromVec(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  // "#rrggbb" or "#rrggbbaa", read as sRGB and returned linear. An unreadable text gives magenta.
  static Color hex(const char* text);
  bool operator==(const Color&) const = default;
};

Color lerp(Color a, Color b, float t);

inline constexpr float kPi = 3.14159265358979323846f;

// Rotation from Euler angles in degrees: z first, then x, then y (about the parent's axes).
Quat eulerToQuat(Vec3 degrees);
// Euler angles in degrees, each in [0, 360), x in [0, 90] or [270, 360). Values within 1e-4 of a
// whole degree read back as that degree, so code that truncates sees 180 and not 179.9999.
Vec3 quatToEuler(Quat q);
// Wraps an angle into [0, 360).
float wrapDegrees(float degrees);

// Rounds halves to even, as the game expects where it rounds.
int roundHalfEven(double value);

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace hf
