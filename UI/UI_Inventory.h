#pragma once
// The inventory: the items picked up in the current room, in pickup order, drawn in a row of
// slots. A tap selects a slot's item (what an object that wants an item checks); a second tap on
// the selected slot opens its close-up. Not saved: every room starts with it empty.
#include <vector>

#include "core/sequence.h"
#include "foundation/JsonDataGame.h"
#include "scene/component.h"
#include "scene/object.h"

class UI_Inventory_Slot;

class UI_Inventory : public hf::Component {
  HF_COMPONENT(UI_Inventory)

 public:
  static hf::Ref<UI_Inventory> instance;

  hf::Ref<hf::Transform> tr_inventorySlotRoot;
  // Every slot under tr_inventorySlotRoot in hierarchy order, collected at the first start.
  std::vector<hf::Ref<UI_Inventory_Slot>> ui_Inventory_Slots;
  hf::Ref<hf::Object> obj_select;  // the selection frame
  std::vector<ItemData> list_getItemData;
  int selectItemId = -1;
  bool Selected = false;
  int itemNum = 0;  // the id of the item used last
  bool isShowTip_4 = false;

  void Init_Inventory();
  void Get_Item(int itemId);
  // Consumes every held item with this id.
  void Use_Item(int itemId);
  void Reflesh_Slots();
  void Select_Item(int slotIdx);

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;

  // The current stage: the room's when one is loaded, else the game state's.
  static int CurrentStage();

 private:
  void CollectSlots();
  hf::Sequence UseSequence(hf::Ref<UI_Inventory_Slot> slot);
  bool collected_ = false;
};
