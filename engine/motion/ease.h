#pragma once
// Easing curves: each maps normalised time t in [0, 1] to progress, 0 at t = 0 and exactly 1 at
// t = 1. Back and elastic curves overshoot between the ends. Data names them as in "OutBack" or
// "InOutSine" (family after the direction; "Linear" has none).
#include <optional>
#include <string>
#include <string_view>

namespace hf {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The easing of every tween that is not given one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at time t. t is clamped to [0, 1]; the ends are exact.
float ease(Ease e, float t);

// "OutBack" for Ease::OutBack.
std::string_view easeName(Ease e);
// The curve of a data name ("OutBack", case-sensitive); empty for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);
// All names, comma-separated, for error messages that list the choices.
std::string easeNames();

}  // namespace hf
