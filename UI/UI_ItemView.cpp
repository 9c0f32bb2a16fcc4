/*
 * Shows an item's name on the close-up panel and takes the panel down again. Show fills the label
 * before it turns the root on; Click_Close hides the root, then leaves the rest of the closing to
 * ItemView_Manager.
 */
#include "UI/UI_ItemView.h"

#include "UI/ItemView_Manager.h"
#include "foundation/AudioCtrl.h"

hf::Ref<UI_ItemView> UI_ItemView::Instance;

void UI_ItemView::onEnable() {
  if (!Instance) Instance = this;
}

void UI_ItemView::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("tmp_itemName", tmp_itemName, hf::Fields::required);
  f.method("Click_Close", [this] { Click_Close(); });
}

void UI_ItemView::Show(std::string itemName) {
  tmp_itemName->setText(std::move(itemName));
  obj_root->setActive(true);
}

void UI_ItemView::Click_Close() {
  AudioCtrl::instance->Play_UI(AudioData::UI_data::ui_button_light);
  obj_root->setActive(false);
  ItemView_Manager::instance->Close_ItemView();
}

HF_REGISTER_COMPONENT(UI_ItemView);
