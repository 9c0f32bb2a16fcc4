/*
 * Passes each button its zero-based index on every enable; the button itself picks its look from
 * its stage record.
 */
#include "UI/UI_Menu_StageCtrl.h"

void UI_Menu_StageCtrl::describe(hf::Fields& f) {
  f("stageItem", stageItem, hf::Fields::required);
}

void UI_Menu_StageCtrl::onEnable() {
  Set_Stages();
}

void UI_Menu_StageCtrl::Set_Stages() {
  for (std::size_t i = 0; i < stageItem.size(); ++i)
    stageItem[i]->Set_Stage(int(i));
}

HF_REGISTER_COMPONENT(UI_Menu_StageCtrl);
