/*
 * Keeps the chapter and stage maps in two files, each with a backup beside it. Loading tries the
 * file, then the backup, then the defaults, and in the last two cases writes the result back so
 * that the next start finds a readable file. Saving turns a whole map into text through
 * save_format and replaces the file and then its backup.
 */
#include "foundation/JsonSaveData.h"

#include "core/log.h"
#include "device/files.h"
#include "foundation/Manager_Game.h"
#include "foundation/save_format.h"

hf::Ref<JsonSaveData> JsonSaveData::instance;

namespace {

// These spellings are the names on disk; with a changed one, existing progress would not be found
// and the defaults would be loaded.
const char* fileName(SaveFileName file) {
  return file == SaveFileName::SaveData_Chpater ? "SaveData_Chpater" : "SaveData_Stage";
}

std::filesystem::path backupOf(const std::filesystem::path& file) {
  return file.string() + ".bak";
}

// Replaces the file whole and then its backup, the last good copy a damaged file falls back to.
void writeSave(SaveFileName file, const std::string& text) {
  auto path = JsonSaveData::FilePath(file);
  std::string error;
  if (!hf::writeFileAtomic(path, text, &error)) {
    hf::log::error("cannot write {}: {}", path.string(), error);
    // Leaving here keeps the older backup untouched when the file itself could not be written.
    return;
  }
  if (!hf::writeFileAtomic(backupOf(path), text, &error)) {
    hf::log::warn("cannot write the backup of {}: {}", path.string(), error);
  }
}

template <class Map>
bool parse(SaveFileName file, const std::string& text, Map& out, std::string& error) {
  // The map's type selects the format: int to bool means chapters, any other map is taken as
  // stages. The choice is made at compile time, so the call for the other type is not compiled.
  if constexpr (std::is_same_v<Map, std::map<int, bool>>) {
    return save_format::readChapters(text, out, error);
  } else {
    return save_format::readStages(text, out, error);
  }
}

template <class Map>
std::string write(const Map& m) {
  if constexpr (std::is_same_v<Map, std::map<int, bool>>) {
    return save_format::writeChapters(m);
  } else {
    return save_format::writeStages(m);
  }
}

// Reads one save into `out`. A file that cannot be read or has the wrong shape is set aside and
// replaced by its backup, or else by the defaults; nothing is ever overwritten before that.
template <class Map>
void load(SaveFileName file, Map& out, const Map& defaults) {
  auto path = JsonSaveData::FilePath(file);
  hf::FileRead main = hf::readFile(path);
  std::string error;
  if (main.ok() && parse(file, main.bytes, out, error)) return;

  // A missing file is normal on the first run, so it is neither logged nor set aside.
  if (main.status != hf::FileRead::Status::missing) {
    // An empty error means parsing gave no reason, so the one from reading is reported.
    if (error.empty()) error = main.error;
    hf::log::error("the save {} cannot be read ({}); it is set aside", path.string(), error);
    hf::setFileAside(path);
  }
  hf::FileRead backup = hf::readFile(backupOf(path));
  std::string backupError;
  if (backup.ok() && parse(file, backup.bytes, out, backupError)) {
    if (main.status != hf::FileRead::Status::missing) {
      hf::log::error("the save {} is restored from its last good copy", path.string());
    }
    // Writes the backup's own bytes to both places, which brings back the main file.
    writeSave(file, backup.bytes);
    return;
  }
  if (main.status != hf::FileRead::Status::missing || backup.ok()) {
    hf::log::error("the save {} starts again from its defaults", path.string());
  }
  // Replaces the whole map, including anything a failed parse may have put into it.
  out = defaults;
  writeSave(file, write(out));
}

}  // namespace

std::filesystem::path JsonSaveData::FilePath(SaveFileName file) {
  return hf::dataFolder() / fileName(file);
}

void JsonSaveData::awake() {
  if (!instance) instance = this;
  Load_SaveData();
}

void JsonSaveData::Load_SaveData() {
  // The two saves are loaded independently, so a damaged chapter file does not cost the stage
  // records.
  load(SaveFileName::SaveData_Chpater, dic_chapterSaveData, save_format::defaultChapters());
  load(SaveFileName::SaveData_Stage, dic_stageSaveData, save_format::defaultStages());
}

void JsonSaveData::Save_StageData() {
  writeSave(SaveFileName::SaveData_Stage, save_format::writeStages(dic_stageSaveData));
}

void JsonSaveData::Save_ChapterData() {
  writeSave(SaveFileName::SaveData_Chpater, save_format::writeChapters(dic_chapterSaveData));
}

void JsonSaveData::Save_ClearStage() {
  // Only the stage record changes here; the chapter map is written as it stands, with the changes
  // others have made in it.
  hf::at(dic_stageSaveData, Manager_Game::instance->myStage).isClear = true;
  Save_StageData();
  Save_ChapterData();
}

void JsonSaveData::Reset_Stage() {
  for (auto& [key, record] : dic_stageSaveData) {
    // Stage 0 alone stays open, so there is a stage to start from.
    record.isUnlock = key == 0;
    record.isClear = false;
    record.isRecieveReward = false;
    record.isHidden = false;
  }
  Save_StageData();
}

void JsonSaveData::Reset_Chapter() {
  // Expects the keys to run from 0 without gaps. With five chapters, 0 and 1 are opened and 2 to 4
  // closed.
  int count = int(dic_chapterSaveData.size());
  for (int key = 0; key < count; ++key)
    dic_chapterSaveData[key] = key < 2;
  Save_ChapterData();
}

HF_REGISTER_COMPONENT(JsonSaveData);
