#pragma once
// For checks that read a mechanism as it is built: each object template under Prefabs/ is
// instantiated into a throw-away runtime (its own faults are the templates check's), nothing
// started, and handed over with its file.
#include <functional>
#include <string>

#include "scene/object.h"
#include "tools/check.h"

namespace hf {
class Runtime;
}

void forEachPrefab(CheckReport& report,
                   const std::function<void(const std::string& file, hf::Runtime& runtime)>& fn);

// Every object of the runtime, hidden ones too, parents before children.
void forEachObject(hf::Runtime& runtime, const std::function<void(hf::Object&)>& fn);

// Every component of type T in the runtime.
template <class T>
std::vector<T*> componentsOf(hf::Runtime& runtime) {
  std::vector<T*> out;
  forEachObject(runtime, [&](hf::Object& o) {
    if (auto* c = o.getComponent<T>()) out.push_back(c);
  });
  return out;
}
