/*
 * Reads an easing from data and evaluates it, choosing between a named formula and a keyframed
 * curve.
 */
#include "motion/easing.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/error.h"

namespace hf {

Easing Easing::fromJson(const nlohmann::ordered_json& data) {
  if (data.is_string()) {
    auto name = data.get<std::string>();
    // Text is only ever looked up as a name; anything else goes to the curve reader.
    if (auto e = easeFromName(name)) return *e;
    throw ScriptError("unknown easing \"" + name + "\"; use one of " + easeNames() +
                      ", or a curve of keys");
  }
  return Easing(Curve::fromJson(data));
}

float Easing::operator()(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  return curve_ ? curve_->evaluate(t) : ease(ease_, t);
}

}  // namespace hf
