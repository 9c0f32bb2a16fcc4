#pragma once
// An easing as a scene field. Data names a curve ("OutBack") or a curve file under the resources
// ("Curves/press", a Lua file returning the keys in any form Curve::fromJson reads):
//
//   struct Piece : Component { EasingField curve; ... f("curve", curve); ... };
//   { type = "Piece", curve = "InOutSine" }
//
//   tween::turn(transform(), step, duration).ease(curve);
//
// Left out (or empty), it is the default easing.
#include <string>

#include "motion/easing.h"

namespace hf {

struct EasingField {
  std::string path;  // what data holds: a curve name or a resource path
  Easing easing;

  // Reads the easing `path` names. Raises ScriptError for an unknown name or file, leaving the
  // default easing.
  void reload();
  operator const Easing&() const { return easing; }
};

}  // namespace hf
