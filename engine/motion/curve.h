#pragma once
// Keyframed curves: cubic Hermite segments between keys that carry their own in and out tangents
// (slopes in value per second). Used as custom easings (time 0..1 to progress) and as the
// channels of animation clips. Before the first key and after the last the curve holds the end
// values.
#include <nlohmann/json_fwd.hpp>

#include <limits>
#include <vector>

namespace hf {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
  // A key whose out tangent is infinite holds its value until the next key (a step).
  static constexpr float kStep = std::numeric_limits<float>::infinity();
};

class Curve {
 public:
  Curve() = default;
  // Keys are sorted by time; two keys at one time make a jump.
  explicit Curve(std::vector<CurveKey> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static Curve line(float t0, float v0, float t1, float v1);

  // A curve from data. Forms:
  //   [[t, v], [t, v, slope], [t, v, in, out], {time = t, value = v, tangent|in|out = s}, ...]
  //   {keys = [...], tangents = "smooth" | "linear" | "flat" | "step"}
  // Keys that leave their tangents out get them from `tangents` (default "smooth": the slope
  // between the neighbours, so two keys make a straight line). A key may say step = true.
  // Raises ScriptError naming the fault.
  static Curve fromJson(const nlohmann::ordered_json& data);

  // The value at time t. An empty curve reads 0; one key reads its value everywhere.
  float evaluate(float t) const;
  float operator()(float t) const { return evaluate(t); }

  const std::vector<CurveKey>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  // Time of the last key, 0 when empty.
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace hf
