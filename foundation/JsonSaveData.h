#pragma once
// The player's progress: which chapters are open, and one record per stage. Two JSON files in the
// data folder, read at creation (made with their defaults on the first run), changed in place by
// the screens and rewritten whole on request.
#include <filesystem>
#include <map>

#include "scene/component.h"

enum class SaveFileName { SaveData_Chpater = 0, SaveData_Stage = 1 };

struct SaveData_Stage {
  int stage = 0;
  bool isUnlock = false;
  bool isClear = false;
  bool isRecieveReward = false;
  bool isHidden = false;
  bool isHint = false;
  bool operator==(const SaveData_Stage&) const = default;
};

class JsonSaveData : public hf::Component {
  HF_COMPONENT(JsonSaveData)

 public:
  static hf::Ref<JsonSaveData> instance;

  std::map<int, bool> dic_chapterSaveData;
  std::map<int, SaveData_Stage> dic_stageSaveData;

  void Save_StageData();
  void Save_ChapterData();
  // Marks the current stage cleared, then writes the stage file and the chapter file.
  void Save_ClearStage();
  // The two halves of resetting all progress, called in this order.
  void Reset_Stage();
  void Reset_Chapter();
  void Load_SaveData();

  void awake() override;

  // The file of a save in the data folder.
  static std::filesystem::path FilePath(SaveFileName file);
};
