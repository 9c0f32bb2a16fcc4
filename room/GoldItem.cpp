/*
 * Pays out the gold and hides the bag, then marks the stage's saved record; start() reads that
 * mark on a later load and keeps a found bag hidden.
 */
#include "room/GoldItem.h"

#include "foundation/AudioCtrl.h"
#include "foundation/JsonSaveData.h"
#include "room/PlayInterface.h"
#include "room/StageManager.h"

HF_REGISTER_COMPONENT(GoldItem);

namespace {
SaveData_Stage* stageRecord() {
  // Null when the scene runs without save data or a stage; the bag then shows and pays, but the
  // find is not stored.
  if (!JsonSaveData::instance || !StageManager::instance) return nullptr;
  return &hf::at(JsonSaveData::instance->dic_stageSaveData, StageManager::instance->myStage);
}
}  // namespace

void GoldItem::start() {
  if (SaveData_Stage* record = stageRecord(); record && record->isHidden) object().setActive(false);
}

// The find is stored at once; the gold reaches the wallet when the counter has counted it.
void GoldItem::DoEnd(hf::Vec3 position) {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(AudioData::UI_data::ui_recieve_gold);
  PlayInterface::PlayGetGoldEffect();
  PlayInterface::AddGold(kGold, transform());
  object().setActive(false);
  if (SaveData_Stage* record = stageRecord()) {
    record->isHidden = true;
    JsonSaveData::instance->Save_StageData();
  }
}
