#include "room/PlayInterface.h"

#include "UI/UI_Block.h"
#include "core/log.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonDataGame.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Game.h"
#include "room/StageManager.h"
#include "room/TurnRoom.h"
#include "scene/runtime.h"

namespace PlayInterface {

// ---- the in-play interface: cursor, inventory, close-up models, buttons, dialogue, gold, tips --

void PlayCursor(CusorType type, int useItemId) {}
void PlayGetGoldEffect() {}

int SelectedItem() {
  return -1;
}
void GetItem(int itemId) {}
void UseItem(int itemId) {}
void InitInventory() {}
void RefleshSlots() {}
void SetStageItems() {}

void SetButtonNormal() {}
void SetButtonZoom() {}
void SetViewButton(bool shown) {}
void SetPlaySearch() {}
void SetPlayZoom() {}

// Until the card is in the scene, the room is handed over as the card's end does it.
void ShowTitleCard() {
  if (StageManager::instance && AudioCtrl::instance)
    AudioCtrl::instance->Play_BGM(StageManager::instance->myBGM);
  if (TurnRoom::instance) {
    TurnRoom::instance->ZoomoutUnLockTurn();
    TurnRoom::instance->StartTurnRoom();
  }
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(false);
  if (Manager_Game::instance) Manager_Game::instance->state = Manager_Game::PlayState::Play;
  SetPlaySearch();
}

void ShowTalk(const std::vector<DialogueEventData>& lines, hf::Vec3 worldPosition) {
  for (auto& line : lines)
    hf::log::info("{}: {}", line.char_name, line.text);
}
void PlayNarration(const std::string& text) {
  hf::log::info("{}", text);
}
void ShowEnding(const std::string& text) {
  hf::log::info("{}", text);
}
bool EndingShown() {
  return false;
}
void AddGold(int amount, hf::Transform& from) {}
void ShowTip5() {}

// ---- later screens and services: the least that lets a room be played and cleared ----------

// The menu controller closes the menus; until it exists the menu canvas is hidden.
void CloseMenu() {
  if (auto* runtime = hf::Runtime::current()) {
    if (hf::Object* menu = runtime->find("Menu")) menu->setActive(false);
  }
}

// The clear popup saves the clear; until it exists the clear is saved here.
void ShowClear() {
  if (JsonSaveData::instance) JsonSaveData::instance->Save_ClearStage();
  hf::log::info("Stage {} clear", StageManager::instance   ? StageManager::instance->myStage
                                  : Manager_Game::instance ? Manager_Game::instance->myStage
                                                           : -1);
}

void AddHintTargets(const std::vector<hf::Ref<hf::Object>>& objects) {}

void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  hf::log::info("event {} {} {}", name, parameter, value);
}

}  // namespace PlayInterface
