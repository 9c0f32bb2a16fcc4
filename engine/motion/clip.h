#pragma once
// Animation clips: curves on named properties of an object and its children, with a length, a
// wrap mode and events at times. Clips are data, one Lua file each under the resources:
//
//   return { name = "toast", length = 2, wrap = "once",
//     curves = {
//       { path = "", property = "alpha", keys = { {0, 0}, {0.25, 1}, {1.75, 1}, {2, 0} } },
//       { path = "Panel", property = "position.y", keys = { {0, -40}, {0.25, 0} } },
//       { path = "Panel/Badge", property = "active", keys = { {0, 0}, {0.5, 1} } },
//     },
//     events = { { time = 2, method = "OnHidden" } } }
//
// Properties: position.x|y|z, rotation.x|y|z (local Euler degrees), scale.x|y|z (all local),
// active (shown while the value is 0.5 or more, switching at keys), <channel>.r|g|b|a for a
// colour channel of a component (color, emission) and <channel> for a number channel (alpha,
// fill). `path` leads from the animated object to a descendant; "" is the object itself. A
// curve's keys take every form Curve::fromJson reads.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "motion/curve.h"

namespace hf {

enum class WrapMode {
  once,      // plays to its end, lands on the end values and stops
  loop,      // starts again from the beginning
  pingPong,  // runs back and forth
  clamp,     // holds the end values and keeps playing until stopped
};

struct ClipCurve {
  std::string path;
  std::string property;
  Curve curve;
};

struct ClipEvent {
  float time = 0;
  std::string method;    // called on the animated object's components that declare it
  std::string argument;  // passed to it, empty for none
};

struct Clip {
  std::string name;
  float length = 0;  // seconds; the last key's time unless data gives it
  WrapMode wrap = WrapMode::once;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  // sorted by time

  // Reads a clip; `fallbackName` names one whose data has no name. Raises ScriptError naming the
  // curve or field at fault.
  static Clip fromJson(const nlohmann::ordered_json& data, const std::string& fallbackName);

  // The time within the clip `elapsed` seconds after it started, by the wrap mode.
  float sampleTime(double elapsed) const;
  // Whether a clip played for `elapsed` seconds is over (only a clip that plays once ends).
  bool over(double elapsed) const { return wrap == WrapMode::once && elapsed >= length - 1e-6; }
};

}  // namespace hf
