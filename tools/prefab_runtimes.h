#pragma once
// For the puzzle checks: each object template under Prefabs/ that loads cleanly, instantiated
// into a throw-away runtime (its other faults are the templates check's) and handed over with its
// file, so a check can read the components as the game would have them.
#include <functional>
#include <string>
#include <vector>

#include "scene/object.h"
#include "scene/runtime.h"
#include "tools/check.h"

void forEachPrefab(CheckReport& report,
                   const std::function<void(const std::string& file, hf::Runtime& runtime)>& use);
// Every object of the runtime, parents before their children.
void forEachObject(hf::Runtime& runtime, const std::function<void(hf::Object&)>& use);

// Every component of type T in the runtime, hidden ones too, in hierarchy order.
template <class T>
std::vector<T*> componentsOf(hf::Runtime& runtime) {
  std::vector<T*> out;
  for (auto& root : runtime.roots()) {
    for (T* c : root->getComponentsInChildren<T>(true))
      out.push_back(c);
  }
  return out;
}
