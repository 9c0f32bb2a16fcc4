#pragma once
// The text of the two save files and its reading. A file of the wrong shape is refused whole, with
// the reason, so that the loader can set it aside rather than half-read it.
#include <map>
#include <string>

#include "foundation/JsonSaveData.h"

namespace save_format {

std::string writeChapters(const std::map<int, bool>& chapters);
std::string writeStages(const std::map<int, SaveData_Stage>& stages);
bool readChapters(const std::string& text, std::map<int, bool>& out, std::string& error);
bool readStages(const std::string& text, std::map<int, SaveData_Stage>& out, std::string& error);

std::map<int, bool> defaultChapters();
std::map<int, SaveData_Stage> defaultStages();

}  // namespace save_format
