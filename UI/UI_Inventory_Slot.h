#pragma once
// One slot of the inventory row.
#include "core/sequence.h"
#include "foundation/JsonDataGame.h"
#include "motion/animation.h"
#include "scene/component.h"
#include "scene/object.h"
#include "widgets/button.h"
#include "widgets/canvas_group.h"
#include "widgets/image_view.h"

class UI_Inventory;

class UI_Inventory_Slot : public hf::Component {
  HF_COMPONENT(UI_Inventory_Slot)

 public:
  hf::Ref<UI_Inventory> inventoryManager;
  int mySlotIdx = 0;  // the slot's own index among the inventory's slots
  hf::Ref<hf::CanvasGroup> myCanvasGroup;
  hf::Ref<hf::Button> myButton;
  hf::Ref<hf::ImageView> img_item;
  hf::Ref<hf::Animation> anim;  // "anim_inventory_getItem", "anim_inventory_useItem"
  hf::Ref<hf::Object> selectBack;
  int myItemId = -1;

  void Set_Empty_Slot();
  void Set_Equip_Slot(ItemData itemData, bool isAnimation);
  void Click_SelectItem();
  void Click_ItemView();
  // Plays the use clip and waits for it to end.
  hf::Sequence Use_Item();

  void describe(hf::Fields& f) override;
};
