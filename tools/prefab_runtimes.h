#pragma once
// The puzzle checks read each object template under Prefabs/ as the game makes it: instantiated
// into a throw-away runtime, quietly (its other faults are the templates check's).
#include <functional>
#include <string>

#include "tools/check.h"

namespace hf {
class Object;
class Runtime;
}  // namespace hf

// Calls fn with each template's file (relative to the report's root) and its runtime; templates
// that fail to evaluate or instantiate are skipped.
void forEachPrefab(CheckReport& report,
                   const std::function<void(const std::string& file, hf::Runtime& runtime)>& fn);

// Calls fn on every object of the runtime, parents before children.
void forEachObject(hf::Runtime& runtime, const std::function<void(hf::Object&)>& fn);
