#pragma once
// For the puzzle checks: each object template under Prefabs/ that loads cleanly, instantiated
// into a throw-away runtime (its other faults are the templates check's) and handed over with its
// file, so a check can read the components as the game would have them.
#include <functional>
#include <string>
#include <vector>

#include "scene/object.h"
#include "tools/check.h"

namespace hf {
class Runtime;
}  // namespace hf

using TemplateUse = std::function<void(const std::string& file, hf::Runtime& runtime)>;
void forEachPrefab(CheckReport& report, const TemplateUse& use);
// The same for the templates of any of the folders ("Prefabs/", "scenes/").
void forEachTemplateIn(CheckReport& report, const std::vector<std::string>& folders,
                       const TemplateUse& use);
// Every object of the runtime, parents before their children.
void forEachObject(hf::Runtime& runtime, const std::function<void(hf::Object&)>& use);

// Every component of type T in the runtime.
template <class T>
std::vector<T*> componentsOf(hf::Runtime& runtime) {
  std::vector<T*> out;
  forEachObject(runtime, [&](hf::Object& o) {
    for (auto& c : o.components()) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  });
  return out;
}
