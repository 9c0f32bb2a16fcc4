/*
 * Draws one chapter card from the saved records and acts on its clicks. Set_Chapter does the
 * drawing: it reads the chapter record to pick Set_Unlock or Set_Lock, then sets the stage marks.
 * start and UnLock both end in it, so the card's look follows the records and not a state of its
 * own.
 */
#include "UI/UI_Menu_ChapterItem.h"

#include <string>

#include "UI/UI_Menu_StageManager.h"
#include "UI/UI_PopupInfo.h"
#include "core/error.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonDataGame.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Game.h"
#include "foundation/ui_text_keys.h"
#include "scene/object.h"

void UI_Menu_ChapterItem::describe(hf::Fields& f) {
  f("obj_title", obj_title, hf::Fields::required);
  f("obj_lock", obj_lock, hf::Fields::required);
  f("obj_unlock", obj_unlock, hf::Fields::required);
  f("obj_comming", obj_comming, hf::Fields::required);
  f("tmp_unlockGold", tmp_unlockGold, hf::Fields::required);
  f("clearIcons", clearIcons);
  f("stageCtrl", stageCtrl);
  f("particle_unlock", particle_unlock);
  f("unlockGold", unlockGold);
  f("myChapter", myChapter, hf::Fields::required);
  f("isCommingSoon", isCommingSoon);
  f.method("Click", [this] { Click(); });
  f.method("Click_Lock", [this] { Click_Lock(); });
}

void UI_Menu_ChapterItem::start() {
  tmp_unlockGold->setText("X" + std::to_string(unlockGold));
  Set_Chapter();
}

void UI_Menu_ChapterItem::Set_Chapter() {
  auto& data = *JsonSaveData::instance;
  if (hf::at(data.dic_chapterSaveData, myChapter)) {
    Set_Unlock();
  } else {
    Set_Lock();
  }
  if (stageCtrl) {
    const auto& items = stageCtrl->stageItem;
    // Icons and page buttons are paired by index, so clearIcons needs an entry for each stageItem:
    // icon 2 shows whether the stage in items[2]->myStage is clear.
    for (std::size_t i = 0; i < items.size(); ++i) {
      hf::at_index(clearIcons, i)
          ->setActive(hf::at(data.dic_stageSaveData, items[i]->myStage).isClear);
    }
  }
  obj_comming->setActive(isCommingSoon);
}

void UI_Menu_ChapterItem::Set_Unlock() {
  obj_title->setActive(true);
  obj_lock->setActive(false);
  obj_unlock->setActive(true);
}

void UI_Menu_ChapterItem::Set_Lock() {
  obj_title->setActive(false);
  obj_lock->setActive(true);
}

void UI_Menu_ChapterItem::Click() {
  AudioCtrl::instance->Play_UI(AudioData::UI_data::ui_button_light);
  // Stored before the page opens; UI_Menu_ChapterManager reads it later to know which cards to
  // redraw.
  Manager_Game::instance->myChapter = myChapter;
  UI_Menu_StageManager::instance->Show_StageSelect(myChapter);
}

void UI_Menu_ChapterItem::Click_Lock() {
  UI_PopupInfo::instance->Show(
      hf::at(JsonDataGame::instance->dic_UIText, std::string(ui_key::preStageClear)));
}

void UI_Menu_ChapterItem::UnLock() {
  // The record has to be true before Set_Chapter runs, since that reads it back to choose the open
  // look.
  JsonSaveData::instance->dic_chapterSaveData[myChapter] = true;
  JsonSaveData::instance->Save_ChapterData();
  Set_Chapter();
}

HF_REGISTER_COMPONENT(UI_Menu_ChapterItem);
