/*
 * Keeps the held items in pickup order and draws them into a row of slots. The list is the source:
 * Reflesh_Slots rebuilds the row from it, while Get_Item and Use_Item change the list first and
 * then animate a single slot. A tapped slot calls Select_Item, which leaves its item's id in
 * selectItemId, with -1 for none. Initialising, redrawing and picking up collect the slots
 * themselves, so they do not depend on start having run.
 */
#include "UI/UI_Inventory.h"

#include <algorithm>

#include "UI/UI_Inventory_Slot.h"
#include "UI/UI_TipCtrl.h"
#include "foundation/Manager_Game.h"
#include "room/StageManager.h"
#include "scene/object.h"

hf::Ref<UI_Inventory> UI_Inventory::instance;

int UI_Inventory::CurrentStage() {
  if (StageManager::instance) return StageManager::instance->myStage;
  return Manager_Game::instance ? Manager_Game::instance->myStage : 0;
}

void UI_Inventory::awake() {
  if (!instance) instance = this;
}

void UI_Inventory::start() {
  CollectSlots();
}

void UI_Inventory::describe(hf::Fields& f) {
  f("tr_inventorySlotRoot", tr_inventorySlotRoot, hf::Fields::required);
  f("obj_select", obj_select, hf::Fields::required);
}

void UI_Inventory::CollectSlots() {
  if (collected_) return;
  collected_ = true;
  ui_Inventory_Slots.clear();
  for (auto* slot : tr_inventorySlotRoot->object().getComponentsInChildren<UI_Inventory_Slot>(true))
    ui_Inventory_Slots.emplace_back(slot);
}

void UI_Inventory::Init_Inventory() {
  CollectSlots();
  list_getItemData.clear();
  selectItemId = -1;
  Selected = false;
  itemNum = 0;  // a puzzle of the new room must not see the last room's item as used
  obj_select->setActive(false);
  Reflesh_Slots();
}

void UI_Inventory::Reflesh_Slots() {
  CollectSlots();
  for (auto& slot : ui_Inventory_Slots)
    slot->Set_Empty_Slot();
  // Bounded by the shorter of the two: 3 items in 8 slots fill slots 0 to 2, and 10 items in 8
  // slots leave the last two in the list but not drawn.
  std::size_t n = std::min(list_getItemData.size(), ui_Inventory_Slots.size());
  for (std::size_t k = 0; k < n; ++k)
    ui_Inventory_Slots[k]->Set_Equip_Slot(list_getItemData[k], false);
}

void UI_Inventory::Get_Item(int itemId) {
  CollectSlots();
  const ItemData& item = hf::at(JsonDataGame::instance->dic_itemDataInStage, itemId);
  list_getItemData.push_back(item);
  if (!ui_Inventory_Slots.empty()) {
    // An id of -1 marks an empty slot, so the item goes to the first free one in row order.
    auto slot = std::find_if(ui_Inventory_Slots.begin(), ui_Inventory_Slots.end(),
                             [](auto& s) { return s->myItemId == -1; });
    if (slot == ui_Inventory_Slots.end()) slot = ui_Inventory_Slots.begin();
    (*slot)->Set_Equip_Slot(item, true);
  }
  int stage = CurrentStage();
  // The tip controller is looked up when the second has passed, not at the pickup, so one that is
  // gone by then is simply skipped.
  if (stage == 7)
    invoke("Show_Tip3", 1.0, [] {
      if (UI_TipCtrl::instance) UI_TipCtrl::instance->Show_Tip3();
    });
  if (stage == 1)
    invoke("Show_Tip2", 1.0, [] {
      if (UI_TipCtrl::instance) UI_TipCtrl::instance->Show_Tip2();
    });
}

void UI_Inventory::Use_Item(int itemId) {
  itemNum = itemId;
  // Removed before the clip starts, so the redraw after it already works from the shortened list.
  std::erase_if(list_getItemData, [&](const ItemData& d) { return d.id == itemId; });
  for (auto& slot : ui_Inventory_Slots) {
    // Only the first matching slot plays the clip. Copies in other slots vanish with the redraw,
    // since the list has lost them all.
    if (slot->myItemId == itemId) {
      startSequence(UseSequence(slot));
      break;
    }
  }
  obj_select->setActive(false);
  selectItemId = -1;
  Selected = false;
}

// The used slot plays its clip to the end; then the row closes up.
hf::Sequence UI_Inventory::UseSequence(hf::Ref<UI_Inventory_Slot> slot) {
  co_await slot->Use_Item();
  Reflesh_Slots();
}

void UI_Inventory::Select_Item(int slotIdx) {
  auto& slot = hf::at_index(ui_Inventory_Slots, slotIdx);
  obj_select->setActive(true);
  obj_select->transform().setPosition(slot->transform().position());
  Selected = true;
  selectItemId = slot->myItemId;
  for (auto& s : ui_Inventory_Slots)
    s->selectBack->setActive(false);
  // Must follow the loop, which turns off every slot's back, including the one the tapped slot has
  // just switched on.
  slot->selectBack->setActive(true);
}

HF_REGISTER_COMPONENT(UI_Inventory);
