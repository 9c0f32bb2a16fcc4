#pragma once
// The stage page's frame and one page per chapter, indexed by chapter number; an entry may be
// empty. While a page is open the back key closes it.
#include <vector>

#include "scene/component.h"
#include "widgets/label.h"

class UI_Menu_StageManager : public hf::Component {
  HF_COMPONENT(UI_Menu_StageManager)

 public:
  static hf::Ref<UI_Menu_StageManager> instance;  // the first one made

  hf::Ref<hf::Object> obj_stageSelectRoot;
  hf::Ref<hf::Label> tmp_chapterNum;            // "CHAPTER", a line break, the number
  std::vector<hf::Ref<hf::Object>> obj_stages;  // each page carries a UI_Menu_StageCtrl
  bool isShowMenu = false;                      // a page is open

  void Show_StageSelect(int chapterNum);
  void Close_StageSelect();
  // Closing from code: the same steps, the sound included.
  void Close_StageSelect_WithoutAudio();

  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  void HidePages();
};
