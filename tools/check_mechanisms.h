#pragma once
// The checks of the window rows, the turning pieces and the room props, run together over each
// object template under Prefabs/, instantiated into a throw-away runtime as the puzzles check
// does. Each family's rules live in its own file.
#include <string>

#include "scene/runtime.h"
#include "tools/check.h"
#include "tools/prefab_runtimes.h"

void checkTileRows(CheckReport& report, const std::string& file, hf::Runtime& runtime);
void checkRotaryPieces(CheckReport& report, const std::string& file, hf::Runtime& runtime);
void checkRoomProps(CheckReport& report, const std::string& file, hf::Runtime& runtime);
