/*
 * Draws one slot as empty or holding an item, and turns taps into a selection or a close-up.
 * UI_Inventory fills and empties the slot; a tap goes back to it through Select_Item with
 * mySlotIdx. Whether a tap selects or opens depends on comparing myItemId with the inventory's
 * selectItemId.
 */
#include "UI/UI_Inventory_Slot.h"

#include "UI/ItemView_Manager.h"
#include "UI/UI_Inventory.h"
#include "UI/UI_TipCtrl.h"
#include "foundation/AudioCtrl.h"

void UI_Inventory_Slot::describe(hf::Fields& f) {
  f("inventoryManager", inventoryManager, hf::Fields::required);
  f("mySlotIdx", mySlotIdx);
  f("myCanvasGroup", myCanvasGroup, hf::Fields::required);
  f("myButton", myButton, hf::Fields::required);
  f("img_item", img_item, hf::Fields::required);
  f("anim", anim, hf::Fields::required);
  f("selectBack", selectBack, hf::Fields::required);
  f.method("Click_SelectItem", [this] { Click_SelectItem(); });
}

void UI_Inventory_Slot::Set_Empty_Slot() {
  selectBack->setActive(false);
  myItemId = -1;
  // An empty slot must not take taps: its id of -1 equals selectItemId when nothing is selected,
  // so a tap would count as the second one and open a close-up of item -1.
  myButton->interactable = false;
  img_item->color = hf::Color(0, 0, 0, 0);
  img_item->sprite.load("");
  img_item->transform().setLocalPosition({0, 0, 0});
  img_item->transform().setLocalScale({1, 1, 1});
  myCanvasGroup->alpha = 0.2f;
}

void UI_Inventory_Slot::Set_Equip_Slot(ItemData itemData, bool isAnimation) {
  myItemId = itemData.id;
  img_item->color = hf::Color(1, 1, 1, 1);
  // Pictures are kept per stage: in stage 3, a resource_name of "key" loads Image/Items/3/key.
  img_item->sprite.load("Image/Items/" + std::to_string(UI_Inventory::CurrentStage()) + "/" +
                        itemData.resource_name);
  myButton->interactable = true;
  if (isAnimation) {
    // This branch writes no alpha, position or scale itself; a slot fresh from Set_Empty_Slot
    // enters the clip at alpha 0.2.
    anim->play("anim_inventory_getItem");
  } else {
    // A slot whose item was used ends its clip shrunk to nothing; the next item shown here
    // must not inherit that.
    myCanvasGroup->alpha = 1;
    img_item->transform().setLocalPosition({0, 0, 0});
    img_item->transform().setLocalScale({1, 1, 1});
  }
}

void UI_Inventory_Slot::Click_SelectItem() {
  AudioCtrl::instance->Play_UI(AudioData::UI_data::ui_itemSelect);
  if (inventoryManager->selectItemId == myItemId) {
    Click_ItemView();
  } else {
    selectBack->setActive(true);
    inventoryManager->Select_Item(mySlotIdx);
  }
}

void UI_Inventory_Slot::Click_ItemView() {
  ItemView_Manager::instance->Show_ItemView(myItemId);
  if (UI_Inventory::CurrentStage() == 7 && !inventoryManager->isShowTip_4 && UI_TipCtrl::instance)
    UI_TipCtrl::instance->Show_Tip4();
}

hf::Sequence UI_Inventory_Slot::Use_Item() {
  anim->play("anim_inventory_useItem");
  // UI_Inventory waits for this sequence before it redraws the row, so the slot keeps its item
  // until the clip is over.
  while (anim->isPlaying())
    co_await hf::nextFrame();
}

HF_REGISTER_COMPONENT(UI_Inventory_Slot);
