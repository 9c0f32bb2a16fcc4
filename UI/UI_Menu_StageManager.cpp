/*
 * Opens one chapter's stage page inside a shared frame and closes it again. Show_StageSelect hides
 * the whole list before it activates the wanted page, so pages do not overlap, and a page's
 * buttons refresh as it is enabled. Closing hides the frame and the pages, then has the chapter
 * manager refresh its own state.
 */
#include "UI/UI_Menu_StageManager.h"

#include <string>

#include "UI/UI_Menu_ChapterManager.h"
#include "core/error.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonDataGame.h"
#include "foundation/ui_text_keys.h"
#include "scene/object.h"

hf::Ref<UI_Menu_StageManager> UI_Menu_StageManager::instance;

void UI_Menu_StageManager::awake() {
  if (!instance) instance = this;
}

void UI_Menu_StageManager::describe(hf::Fields& f) {
  f("obj_stageSelectRoot", obj_stageSelectRoot, hf::Fields::required);
  f("tmp_chapterNum", tmp_chapterNum, hf::Fields::required);
  f("obj_stages", obj_stages, hf::Fields::required);
  f("isShowMenu", isShowMenu);
  f.method("Close_StageSelect", [this] { Close_StageSelect(); });
  f.method("Close_StageSelect_WithoutAudio", [this] { Close_StageSelect_WithoutAudio(); });
}

void UI_Menu_StageManager::HidePages() {
  for (auto& page : obj_stages) {
    if (page) page->setActive(false);
  }
}

void UI_Menu_StageManager::Show_StageSelect(int chapterNum) {
  isShowMenu = true;
  HidePages();
  obj_stageSelectRoot->setActive(true);
  // The number indexes the list directly, so chapter 1 uses entry 1. That entry must be filled, as
  // only HidePages skips empty ones.
  hf::at_index(obj_stages, chapterNum)->setActive(true);
  // The word is the interface text's, in the current language.
  std::string word = "CHAPTER";
  // The plain word stays when the text data is absent or lacks the key; chapter 2 then reads
  // "CHAPTER" with "2" below it.
  if (JsonDataGame::instance) {
    auto& texts = JsonDataGame::instance->dic_UIText;
    if (auto it = texts.find(ui_key::chapterWord); it != texts.end()) word = it->second;
  }
  tmp_chapterNum->setText(word + "\n" + std::to_string(chapterNum));
}

void UI_Menu_StageManager::Close_StageSelect() {
  isShowMenu = false;
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(AudioData::UI_data::ui_button_light);
  obj_stageSelectRoot->setActive(false);
  HidePages();
  UI_Menu_ChapterManager::instance->Reflesh_ChapterState();
}

void UI_Menu_StageManager::Close_StageSelect_WithoutAudio() {
  Close_StageSelect();
}

HF_REGISTER_COMPONENT(UI_Menu_StageManager);
