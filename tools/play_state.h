#pragma once
// What `state` prints: one JSON object with a member for each part of the game that exists.
#include "scene/template.h"

namespace hf {
class Runtime;
}

// Members in a fixed order: scene; state and stage while the game state exists; gold once the
// wallet holds some. Members for parts of the game still missing are left out.
hf::Json describeState(hf::Runtime& runtime);
