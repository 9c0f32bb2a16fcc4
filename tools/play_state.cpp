/*
 * Gathers what the live game holds into one JSON object. describeState only reads, and looks up
 * each singleton afresh on every call; one that does not exist leaves its members out, so a caller
 * must expect any member but the scene to be absent.
 */
#include "tools/play_state.h"

#include "UI/UI_Block.h"
#include "UI/UI_Inventory.h"
#include "device/preferences.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Game.h"
#include "scene/runtime.h"

namespace {

const char* stateName(Manager_Game::PlayState state) {
  switch (state) {
    case Manager_Game::PlayState::Title:
      return "Title";
    case Manager_Game::PlayState::Menu:
      return "Menu";
    case Manager_Game::PlayState::Play:
      return "Play";
  }
  return "?";
}

}  // namespace

hf::Json describeState(hf::Runtime& runtime) {
  hf::Json out = hf::Json::object();
  out["scene"] = runtime.sceneName();
  if (Manager_Game* game = Manager_Game::instance.get()) {
    out["state"] = stateName(game->state);
    out["stage"] = game->myStage;
  }
  if (hf::preferences().hasKey("my.gold")) out["gold"] = hf::preferences().getInt("my.gold");
  if (UI_Block* block = UI_Block::instance.get()) out["blocked"] = block->isBlock;
  if (UI_Inventory* inventory = UI_Inventory::instance.get()) {
    hf::Json items = hf::Json::array();
    for (const ItemData& item : inventory->list_getItemData)
      items.push_back(item.id);
    out["inventory"] = std::move(items);
  }
  JsonSaveData* save = JsonSaveData::instance.get();
  Manager_Game* game = Manager_Game::instance.get();
  if (save && game) {
    // find, unlike operator[], adds no record for a stage that has none; "cleared" is then left
    // out, which is not the same as false.
    auto record = save->dic_stageSaveData.find(game->myStage);
    if (record != save->dic_stageSaveData.end()) out["cleared"] = record->second.isClear;
  }
  return out;
}
