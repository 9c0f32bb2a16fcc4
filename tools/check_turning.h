#pragma once
// The checks of the turning puzzles (dials and rings, the carrier's slots, the ball maze), each
// given one object template instantiated into a throw-away runtime.
#include <string>
#include <vector>

#include "scene/object.h"
#include "scene/runtime.h"
#include "tools/check.h"

void checkDials(CheckReport& report, const std::string& file, hf::Runtime& runtime);
void checkCarrier(CheckReport& report, const std::string& file, hf::Runtime& runtime);
void checkMaze(CheckReport& report, const std::string& file, hf::Runtime& runtime);

// Every component T under the runtime's roots, hidden ones too, in tree order.
template <class T>
std::vector<T*> allOf(hf::Runtime& runtime) {
  std::vector<T*> out;
  for (auto& root : runtime.roots()) {
    for (T* c : root->getComponentsInChildren<T>(true))
      out.push_back(c);
  }
  return out;
}
