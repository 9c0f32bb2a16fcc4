#pragma once
// An easing as a tween or a piece of data holds it: a named curve (Ease) or a keyframed Curve
// that maps normalised time 0..1 to progress. A custom curve need not end at 1 (a punch that
// returns to its start); a tween still lands on its target when it completes.
#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "motion/curve.h"
#include "motion/ease.h"

namespace hf {

class Easing {
 public:
  Easing() = default;  // kDefaultEase
  Easing(Ease e) : ease_(e) {}
  Easing(Curve curve) : curve_(std::make_shared<const Curve>(std::move(curve))) {}

  // A name ("OutBack") or a curve in any form Curve::fromJson reads. Raises ScriptError naming
  // the choices for an unknown name.
  static Easing fromJson(const nlohmann::ordered_json& data);

  // Progress at normalised time t (clamped to [0, 1]).
  float operator()(float t) const;

  bool isCurve() const { return curve_ != nullptr; }
  Ease named() const { return ease_; }
  // The keyframed curve; nullptr for a named one.
  const Curve* curve() const { return curve_.get(); }

 private:
  Ease ease_ = kDefaultEase;
  std::shared_ptr<const Curve> curve_;  // shared between copies, never changed
};

}  // namespace hf
