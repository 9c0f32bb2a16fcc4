#pragma once
// The main menu's chapter cards, indexed by chapter number; an entry may be empty (0 always is).
#include <vector>

#include "UI/UI_Menu_ChapterItem.h"
#include "scene/component.h"

class UI_Menu_ChapterManager : public hf::Component {
  HF_COMPONENT(UI_Menu_ChapterManager)

 public:
  static hf::Ref<UI_Menu_ChapterManager> instance;  // the first one made

  hf::Ref<hf::Object> obj_chapterRoot;
  std::vector<hf::Ref<UI_Menu_ChapterItem>> obj_chapterItems;

  // The current chapter's card and the next one's, which a clear may just have opened.
  void Reflesh_ChapterState();
  void Reflesh_All();

  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  void Refresh(int chapter);
};
