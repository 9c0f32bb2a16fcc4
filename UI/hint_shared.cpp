/*
 * Answers which stage is in play and tells the player that gold is short. Both reach other parts
 * through instances that may not exist, so each step has a fallback: stage 0, English words, or a
 * line in the log.
 */
#include "UI/hint_shared.h"

#include <string>

#include "UI/UI_PopupWindow.h"
#include "core/log.h"
#include "foundation/JsonDataGame.h"
#include "foundation/Manager_Game.h"
#include "foundation/ui_text_keys.h"
#include "room/StageManager.h"

int HintStage() {
  if (StageManager::instance) return StageManager::instance->myStage;
  return Manager_Game::instance ? Manager_Game::instance->myStage : 0;
}

void ShowGoldShort() {
  std::string text = "Not enough gold.";  // when the text table is not loaded
  if (JsonDataGame::instance) {
    auto& texts = JsonDataGame::instance->dic_UIText;
    if (auto it = texts.find(ui_key::notGold); it != texts.end()) text = it->second;
  }
  if (UI_PopupWindow::instance) {
    UI_PopupWindow::instance->Show_Popup_OK(text, nullptr);
  } else {
    hf::log::warn("{}", text);
  }
}
