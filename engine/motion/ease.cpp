/*
 * Computes the named easing curves and converts between them and their names. ease settles the
 * ends and NaN, then eased picks a formula for the times strictly between 0 and 1. Most out and
 * in-out forms are derived from an in form by mirroring, while the power families share inPower,
 * which works out exponent and direction from the enumerator's position. The order of Ease
 * therefore matters both to that arithmetic and to the name table.
 */
#include "motion/ease.h"

#include <cmath>

namespace hf {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kTwoThirdsPi = 2.0f * 3.14159265358979f / 3.0f;
constexpr float kElasticInOut = 2.0f * 3.14159265358979f / 4.5f;

// Indexed by the enumerator's value, so the order must match Ease. The assertion below checks the
// count, not the order.
constexpr std::string_view kNames[] = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce",
};
constexpr int kCount = int(sizeof(kNames) / sizeof(kNames[0]));
static_assert(kCount == int(Ease::InOutBounce) + 1, "one name for each curve");

// Four parabolas of equal curvature, each shifted to its own low point. The first reaches 1 at t =
// 1 / d; the later ones dip to 0.75, 0.9375 and 0.984375 and come back to 1. Each return shifts t
// before the comma and uses the shifted value after it.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

// The in-out form of a family from its in form: the first half eased in, the second mirrored.
template <class In>
float inOut(float t, In in) {
  // Each half runs the in form over its full range at half height. For a cubic, t = 0.25 gives
  // 0.125 / 2 = 0.0625 and t = 0.75 gives 1 - 0.0625 = 0.9375.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i)
    r *= t;
  return r;
}

float inPower(Ease e, float t) {
  // Needs the families from Quad to Quint to be contiguous in Ease, each as in, out, in-out.
  // OutQuart lies 7 after InQuad, so n = 7 / 3 + 2 = 4 and the remainder 1 selects the out form.
  int n = (int(e) - int(Ease::InQuad)) / 3 + 2;
  switch ((int(e) - int(Ease::InQuad)) % 3) {
    case 0:
      return power(t, n);
    case 1:
      return 1 - power(1 - t, n);
    default:
      return inOut(t, [n](float x) { return power(x, n); });
  }
}

float inSine(float t) {
  return 1 - std::cos(t * 3.14159265358979f / 2);
}
float inExpo(float t) {
  // The power alone would give 2^-10 at 0, so the start is forced to 0; OutExpo and InOutExpo
  // reach it through their mirroring too.
  return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float inCirc(float t) {
  return 1 - std::sqrt(1 - t * t);
}
float inBack(float t) {
  // Goes below 0 before it rises: at t = 0.5 it is about 0.338 - 0.425 = -0.088.
  return (kBack + 1) * t * t * t - kBack * t * t;
}
float inBackInOut(float t) {
  return (kBackInOut + 1) * t * t * t - kBackInOut * t * t;
}
float inElastic(float t) {
  // The offset 10.75 puts the sine at -1 when t = 1, so the curve arrives at 1. At 0 a small
  // remainder is left, which ease hides by returning 0 itself.
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kTwoThirdsPi);
}
float inElasticInOut(float t) {
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 11.125f) * kElasticInOut);
}

float eased(Ease e, float t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return inSine(t);
    case Ease::OutSine:
      return std::sin(t * 3.14159265358979f / 2);
    case Ease::InOutSine:
      return -(std::cos(3.14159265358979f * t) - 1) / 2;
    case Ease::InExpo:
      return inExpo(t);
    case Ease::OutExpo:
      return 1 - inExpo(1 - t);
    case Ease::InOutExpo:
      return inOut(t, inExpo);
    case Ease::InCirc:
      return inCirc(t);
    case Ease::OutCirc:
      return 1 - inCirc(1 - t);
    case Ease::InOutCirc:
      return inOut(t, inCirc);
    case Ease::InBack:
      return inBack(t);
    case Ease::OutBack:
      return 1 - inBack(1 - t);
    case Ease::InOutBack:
      return inOut(t, inBackInOut);
    case Ease::InElastic:
      return inElastic(t);
    case Ease::OutElastic:
      return 1 - inElastic(1 - t);
    case Ease::InOutElastic:
      return inOut(t, inElasticInOut);
    case Ease::InBounce:
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return inOut(t, [](float x) { return 1 - outBounce(1 - x); });
    default:
      // The power families, from InQuad to InOutQuint, have no case of their own above.
      return inPower(e, t);
  }
}

}  // namespace

float ease(Ease e, float t) {
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  return eased(e, t);
}

std::string_view easeName(Ease e) {
  int i = int(e);
  // A value outside the table gets a name instead of reading past its end.
  return i >= 0 && i < kCount ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> easeFromName(std::string_view name) {
  for (int i = 0; i < kCount; ++i)
    if (kNames[i] == name) return Ease(i);
  return std::nullopt;
}

std::string easeNames() {
  std::string out;
  for (int i = 0; i < kCount; ++i) {
    if (i) out += ", ";
    out += kNames[i];
  }
  return out;
}

}  // namespace hf
