#pragma once
// The small interface through which tweens and animation clips reach the colours and values of
// components of other modules (a material's colour, an image, a label, a group's alpha, an
// image's fill) without the motion module knowing those types. A component implements the
// channels it has; standard names are below.
#include <optional>
#include <string_view>

#include "core/math.h"

namespace hf {

namespace channel {
inline constexpr std::string_view color = "color";        // main colour (its alpha included)
inline constexpr std::string_view emission = "emission";  // a material's emission, may exceed 1
inline constexpr std::string_view alpha = "alpha";        // a group's own opacity, 0..1
inline constexpr std::string_view fill = "fill";          // an image's fill amount, 0..1
}  // namespace channel

class Tweenable {
 public:
  virtual ~Tweenable() = default;
  // The colour of a channel; empty when the component has no colour of that name.
  virtual std::optional<Color> tweenColor(std::string_view name) const { return std::nullopt; }
  // Sets a colour channel that tweenColor reported.
  virtual void setTweenColor(std::string_view name, Color value) {}
  // The value of a number channel; empty when it has none of that name.
  virtual std::optional<float> tweenFloat(std::string_view name) const { return std::nullopt; }
  virtual void setTweenFloat(std::string_view name, float value) {}
};

}  // namespace hf
