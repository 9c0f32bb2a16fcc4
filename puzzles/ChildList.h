#pragma once
// A manager that reaches its pieces through the children of a transform takes them once, in
// sibling order, as a list it can walk.
#include <vector>

#include "core/ref.h"
#include "scene/object.h"
#include "scene/transform.h"

namespace puzzle {

inline std::vector<hf::Ref<hf::Transform>> childrenOf(const hf::Transform& parent) {
  std::vector<hf::Ref<hf::Transform>> out;
  for (auto& child : parent.object().children())
    out.push_back(&child->transform());
  return out;
}

}  // namespace puzzle
