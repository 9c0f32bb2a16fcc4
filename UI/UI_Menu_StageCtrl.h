#pragma once
// One chapter's stage page. Each time the page is shown its buttons take their looks from the
// stage records.
#include <vector>

#include "UI/UI_Menu_StageItem.h"
#include "scene/component.h"

class UI_Menu_StageCtrl : public hf::Component {
  HF_COMPONENT(UI_Menu_StageCtrl)

 public:
  std::vector<hf::Ref<UI_Menu_StageItem>> stageItem;  // the page's buttons in order, seven

  void Set_Stages();

  void onEnable() override;
  void describe(hf::Fields& f) override;
};
