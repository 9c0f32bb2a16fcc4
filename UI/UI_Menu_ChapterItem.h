#pragma once
// One chapter card of the main menu: open or locked by the chapter record, with a clear mark per
// stage of its page. An open card opens its page; a locked one says what opens it.
#include <vector>

#include "UI/UI_Menu_StageCtrl.h"
#include "scene/component.h"
#include "widgets/label.h"

class UI_Menu_ChapterItem : public hf::Component {
  HF_COMPONENT(UI_Menu_ChapterItem)

 public:
  hf::Ref<hf::Object> obj_title;    // shown while the chapter is open
  hf::Ref<hf::Object> obj_lock;     // the lock over the card
  hf::Ref<hf::Object> obj_unlock;   // the open chapter's mark
  hf::Ref<hf::Object> obj_comming;  // "coming soon"
  hf::Ref<hf::Label> tmp_unlockGold;
  std::vector<hf::Ref<hf::Object>> clearIcons;  // one per button of the page, in its order
  hf::Ref<UI_Menu_StageCtrl> stageCtrl;         // the chapter's page; may be empty
  hf::Ref<hf::Object> particle_unlock;          // may be empty
  int unlockGold = 0;                           // shown on the card; nothing is bought with it
  int myChapter = 0;
  bool isCommingSoon = false;

  void Click();
  void Click_Lock();
  // Opens the chapter for good and shows it open.
  void UnLock();
  // Takes the card's look from the chapter and stage records.
  void Set_Chapter();
  void Set_Unlock();
  // Leaves the open mark as it was: the lock covers it.
  void Set_Lock();

  void start() override;
  void describe(hf::Fields& f) override;
};
