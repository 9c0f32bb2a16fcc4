/*
 * Builds keyframed curves from data and evaluates them. Curve::fromJson reads each key into a
 * RawKey, sorts them, lets fillTangents supply the slopes that the data left out, and keeps the
 * bare CurveKeys. evaluate depends on the keys being in time order, which the constructor ensures
 * for curves made in code as well.
 */
#include "motion/curve.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error.h"

namespace hf {
namespace {

using Json = nlohmann::ordered_json;

enum class Fill { smooth, linear, flat, step };

// A key while it is being read. The flags record which tangents the data gave, since a given slope
// of 0 could not otherwise be told from a missing one.
struct RawKey {
  CurveKey key;
  bool hasIn = false, hasOut = false;
};

float number(const Json& j, const char* what) {
  if (!j.is_number()) throw ScriptError(std::string("curve: ") + what + " must be a number");
  return j.get<float>();
}

RawKey readKey(const Json& j) {
  RawKey r;
  if (j.is_array()) {
    if (j.size() < 2 || j.size() > 4)
      throw ScriptError(
          "curve: a key is [time, value], [time, value, slope] or "
          "[time, value, in, out]");
    r.key.time = number(j[0], "a key's time");
    r.key.value = number(j[1], "a key's value");
    // A third number sets both slopes; a fourth then replaces only the outgoing one, so [1, 5, 2,
    // 3] arrives with slope 2 and leaves with slope 3.
    if (j.size() >= 3) r.key.inTangent = r.key.outTangent = number(j[2], "a key's slope");
    if (j.size() == 4) r.key.outTangent = number(j[3], "a key's out slope");
    r.hasIn = r.hasOut = j.size() >= 3;
    return r;
  }
  if (!j.is_object()) throw ScriptError("curve: a key must be a list or a table");
  if (!j.contains("time") || !j.contains("value"))
    throw ScriptError("curve: a key table needs time and value");
  r.key.time = number(j["time"], "time");
  r.key.value = number(j["value"], "value");
  // Read before "in" and "out", which override it on their own side.
  if (j.contains("tangent")) {
    r.key.inTangent = r.key.outTangent = number(j["tangent"], "tangent");
    r.hasIn = r.hasOut = true;
  }
  if (j.contains("in")) r.key.inTangent = number(j["in"], "in"), r.hasIn = true;
  if (j.contains("out")) r.key.outTangent = number(j["out"], "out"), r.hasOut = true;
  // Comes last, so step = true wins over any out slope given by "tangent" or "out". The in slope
  // is left alone.
  if (j.contains("step") && j["step"].is_boolean() && j["step"].get<bool>()) {
    r.key.outTangent = CurveKey::kStep;
    r.hasOut = true;
  }
  return r;
}

Fill readFill(const Json& j) {
  if (!j.is_string()) throw ScriptError("curve: tangents must be a name");
  auto s = j.get<std::string>();
  if (s == "smooth") return Fill::smooth;
  if (s == "linear") return Fill::linear;
  if (s == "flat") return Fill::flat;
  if (s == "step") return Fill::step;
  throw ScriptError("curve: unknown tangents \"" + s + "\" (smooth, linear, flat or step)");
}

float slope(const CurveKey& a, const CurveKey& b) {
  float dt = b.time - a.time;
  // Two keys at one time have no finite slope between them, so they count as flat instead of
  // dividing by zero.
  return dt > 0 ? (b.value - a.value) / dt : 0;
}

// Gives the keys that left them out the tangents of the fill rule.
void fillTangents(std::vector<RawKey>& raw, Fill fill) {
  std::size_t n = raw.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Null at the first and last key, which have a neighbour on one side only.
    const CurveKey* prev = i > 0 ? &raw[i - 1].key : nullptr;
    const CurveKey* next = i + 1 < n ? &raw[i + 1].key : nullptr;
    float in = 0, out = 0;
    switch (fill) {
      case Fill::flat:
        break;
      case Fill::step:
        out = CurveKey::kStep;
        break;
      case Fill::linear:
        in = prev ? slope(*prev, raw[i].key) : 0;
        out = next ? slope(raw[i].key, *next) : 0;
        break;
      case Fill::smooth: {
        // An end key stands in for its missing neighbour, giving the slope of its one segment. For
        // keys (0, 0), (1, 3), (2, 2) the slopes are 3, (2 - 0) / 2 = 1 and -1. A single key is
        // compared with itself and gets 0.
        const CurveKey& a = prev ? *prev : raw[i].key;
        const CurveKey& b = next ? *next : raw[i].key;
        in = out = slope(a, b);
        break;
      }
    }
    if (!raw[i].hasIn) raw[i].key.inTangent = in;
    if (!raw[i].hasOut) raw[i].key.outTangent = out;
  }
}

// A stable sort: keys at one time keep their order, making a jump.
template <class T, class Time>
void sortByTime(std::vector<T>& v, Time time) {
  // An insertion sort. The strict comparison never swaps equal times, which keeps the two sides of
  // a jump in the order they were given.
  for (std::size_t i = 1; i < v.size(); ++i)
    for (std::size_t j = i; j > 0 && time(v[j]) < time(v[j - 1]); --j)
      std::swap(v[j], v[j - 1]);
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  sortByTime(keys_, [](const CurveKey& k) { return k.time; });
}

Curve Curve::line(float t0, float v0, float t1, float v1) {
  // With this slope at both ends the cubic reduces to the straight line. Equal times give slope 0
  // and a jump.
  float s = t1 > t0 ? (v1 - v0) / (t1 - t0) : 0;
  return Curve({{t0, v0, s, s}, {t1, v1, s, s}});
}

Curve Curve::fromJson(const Json& data) {
  const Json* keys = &data;
  Fill fill = Fill::smooth;
  if (data.is_object()) {
    if (!data.contains("keys")) throw ScriptError("curve: a curve table needs keys");
    keys = &data["keys"];
    if (data.contains("tangents")) fill = readFill(data["tangents"]);
  }
  if (!keys->is_array() || keys->empty()) throw ScriptError("curve: needs at least one key");
  std::vector<RawKey> raw;
  for (const Json& k : *keys)
    raw.push_back(readKey(k));
  // Must precede fillTangents, which takes neighbours in the list to be neighbours in time.
  sortByTime(raw, [](const RawKey& r) { return r.key.time; });
  fillTangents(raw, fill);
  std::vector<CurveKey> out;
  for (const RawKey& r : raw)
    out.push_back(r.key);
  return Curve(std::move(out));
}

float Curve::evaluate(float t) const {
  if (keys_.empty()) return 0;
  // Written as a negation so that a NaN time also reads the first value and never reaches the
  // search.
  if (!(t > keys_.front().time)) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The first key after t; the segment runs from the key before it.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                             [](float x, const CurveKey& k) { return x < k.time; });
  // The checks above leave t strictly between the first and last times, so there is a key on each
  // side. At a jump inside the curve, a is the later key of that time, so the new value applies
  // from that moment on, and dt is above 0.
  const CurveKey& b = *it;
  const CurveKey& a = *(it - 1);
  float dt = b.time - a.time;
  // Must return before the blend, where an infinite slope would give infinity or NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (t - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  // Hermite weights: h00 and h01 blend the values, h10 and h11 the slopes, which are scaled by dt
  // because s runs from 0 to 1. Halfway they are 0.5, 0.5, 0.125 and -0.125, so flat keys with
  // values 0 and 1 give 0.5.
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace hf
