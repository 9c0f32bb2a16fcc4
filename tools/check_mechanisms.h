#pragma once
// The checks of the window rows, the turning pieces and the room props, run together over each
// object template under Prefabs/, instantiated into a throw-away runtime as the puzzles check
// does. Each family's rules live in its own file.
#include <string>

#include "scene/runtime.h"
#include "tools/check.h"

void checkTileRows(CheckReport& report, const std::string& file, hf::Runtime& runtime);
void checkRotaryPieces(CheckReport& report, const std::string& file, hf::Runtime& runtime);
void checkRoomProps(CheckReport& report, const std::string& file, hf::Runtime& runtime);

// Every component of type T in the runtime, in hierarchy order.
template <class T>
std::vector<T*> allOf(hf::Runtime& runtime) {
  std::vector<T*> out;
  for (auto& root : runtime.roots()) {
    for (T* c : root->getComponentsInChildren<T>(true))
      out.push_back(c);
  }
  return out;
}
