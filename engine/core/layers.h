#pragma once
// Objects sit on one of 32 layers; cameras draw and rays test a mask of them (bit n is layer n).
#include <cstdint>

namespace hf {

inline constexpr int kLayerCount = 32;

}  // namespace hf
