/*
 * Opens and closes five tip panels, with one method to show and one to close each. They share Show
 * and Close, which pair the change of visibility with a sound. The panels are independent: opening
 * one leaves the others as they are, and the only record kept of a shown tip is the flag that tip
 * 4 sets on the inventory.
 */
#include "UI/UI_TipCtrl.h"

#include "UI/UI_Inventory.h"
#include "foundation/AudioCtrl.h"

using AudioData::UI_data;

hf::Ref<UI_TipCtrl> UI_TipCtrl::instance;

void UI_TipCtrl::awake() {
  if (!instance) instance = this;
}

void UI_TipCtrl::describe(hf::Fields& f) {
  f("obj_tip1", obj_tip1, hf::Fields::required);
  f("obj_tip2", obj_tip2, hf::Fields::required);
  f("obj_tip3", obj_tip3, hf::Fields::required);
  f("obj_tip4", obj_tip4, hf::Fields::required);
  f("obj_tip5", obj_tip5, hf::Fields::required);
  // Only the close methods are registered by name; showing is left to code, as when UI_StartPopup
  // calls Show_Tip1.
  f.method("Click_Close_Tip1", [this] { Click_Close_Tip1(); });
  f.method("Click_Close_Tip2", [this] { Click_Close_Tip2(); });
  f.method("Click_Close_Tip3", [this] { Click_Close_Tip3(); });
  f.method("Click_Close_Tip4", [this] { Click_Close_Tip4(); });
  f.method("Click_Close_Tip5", [this] { Click_Close_Tip5(); });
}

void UI_TipCtrl::Show(hf::Ref<hf::Object>& tip) {
  AudioCtrl::instance->Play_UI(UI_data::ui_popup);
  tip->setActive(true);
}

void UI_TipCtrl::Close(hf::Ref<hf::Object>& tip) {
  AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
  tip->setActive(false);
}

void UI_TipCtrl::Show_Tip1() {
  Show(obj_tip1);
}
void UI_TipCtrl::Show_Tip2() {
  Show(obj_tip2);
}
void UI_TipCtrl::Show_Tip3() {
  Show(obj_tip3);
}
void UI_TipCtrl::Show_Tip4() {
  // Without an inventory the flag is skipped and the tip still opens.
  if (UI_Inventory::instance) UI_Inventory::instance->isShowTip_4 = true;
  Show(obj_tip4);
}
void UI_TipCtrl::Show_Tip5() {
  Show(obj_tip5);
}
void UI_TipCtrl::Click_Close_Tip1() {
  Close(obj_tip1);
}
void UI_TipCtrl::Click_Close_Tip2() {
  Close(obj_tip2);
}
void UI_TipCtrl::Click_Close_Tip3() {
  Close(obj_tip3);
}
void UI_TipCtrl::Click_Close_Tip4() {
  Close(obj_tip4);
}
void UI_TipCtrl::Click_Close_Tip5() {
  Close(obj_tip5);
}

HF_REGISTER_COMPONENT(UI_TipCtrl);
