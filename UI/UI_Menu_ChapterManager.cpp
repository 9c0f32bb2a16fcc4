/*
 * Tells chapter cards to redraw themselves from the saved records, either all of them or just
 * those around the current chapter. It keeps no chapter state: the current number comes from
 * Manager_Game at each call.
 */
#include "UI/UI_Menu_ChapterManager.h"

#include "foundation/Manager_Game.h"

hf::Ref<UI_Menu_ChapterManager> UI_Menu_ChapterManager::instance;

void UI_Menu_ChapterManager::awake() {
  if (!instance) instance = this;
}

void UI_Menu_ChapterManager::describe(hf::Fields& f) {
  f("obj_chapterRoot", obj_chapterRoot);
  f("obj_chapterItems", obj_chapterItems, hf::Fields::required);
  f.method("Reflesh_ChapterState", [this] { Reflesh_ChapterState(); });
  f.method("Reflesh_All", [this] { Reflesh_All(); });
}

// A chapter past the list or an empty entry has no card to refresh.
void UI_Menu_ChapterManager::Refresh(int chapter) {
  if (chapter < 0 || std::size_t(chapter) >= obj_chapterItems.size()) return;
  if (auto& card = obj_chapterItems[chapter]) card->Set_Chapter();
}

// With myChapter 3, cards 3 and 4 are redrawn. On the last chapter the second call falls outside
// the list and Refresh ignores it.
void UI_Menu_ChapterManager::Reflesh_ChapterState() {
  const int chapter = Manager_Game::instance->myChapter;
  Refresh(chapter);
  Refresh(chapter + 1);
}

void UI_Menu_ChapterManager::Reflesh_All() {
  for (auto& card : obj_chapterItems) {
    if (card) card->Set_Chapter();
  }
}

HF_REGISTER_COMPONENT(UI_Menu_ChapterManager);
