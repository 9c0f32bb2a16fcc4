/*
 * Each accepted touch either places the selected item or takes the placed one back, and isGet
 * tells which. Placing compares the inventory before and after use_event runs, since the call
 * itself returns no result that is read here. item_num remembers what was placed, so that the
 * later touch can hide the same colour and return the same item.
 */
#include "puzzles/Stage_015/CheckUseItem.h"

#include <algorithm>

#include "UI/UI_Inventory.h"
#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(CheckUseItem);

namespace {
bool holds(const UI_Inventory& inventory, int item) {
  return std::any_of(inventory.list_getItemData.begin(), inventory.list_getItemData.end(),
                     [item](const ItemData& d) { return d.id == item; });
}
}  // namespace

void CheckUseItem::DoEvent(hf::Vec3 _hit) {
  if (isTouch) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_screen);
  isTouch = true;
  GetItem();
  // The rest is counted from the touch and ends whether or not an item was placed.
  invoke("Unblock", kRestSeconds, [this] { Unblock(); });
}

void CheckUseItem::GetItem() {
  UI_Inventory& inventory = *UI_Inventory::instance;
  // With the point empty and nothing selected, neither branch runs, and the touch only sounds and
  // rests.
  if (!isGet && inventory.Selected) {
    item_num = 0;
    // Copied before the use, so that the checks after it compare the same id even if the selection
    // changes.
    int selected = inventory.selectItemId;
    bool held = holds(inventory, selected);
    use_event->UseItem();
    // The inventory's last used item may be one used up elsewhere: only what left the inventory
    // through this call is placed.
    if (!held || holds(inventory, selected) || inventory.itemNum != selected) return;
    // For example, item 2 was held, is gone after UseItem and is now itemNum: it counts as placed
    // and the yellow objects appear.
    item_num = inventory.itemNum;
    ShowColor(item_num, true);
    isGet = true;
  } else if (isGet) {
    if (item_num >= 1 && item_num <= 3) {
      // An item the inventory holds again by now is not added a second time.
      if (!holds(inventory, item_num)) inventory.Get_Item(item_num);
      ShowColor(item_num, false);
    }
    isGet = false;
  }
}

void CheckUseItem::ShowColor(int item, bool shown) {
  hf::Ref<hf::Transform>* colors[3][3] = {{&red_obj, &red_obj2, &red_obj3},
                                          {&yellow_obj, &yellow_obj2, &yellow_obj3},
                                          {&blue_obj, &blue_obj2, &blue_obj3}};
  // Ids start at 1 and the rows at 0, so this test must come before the index: item 3 reads row 2,
  // blue.
  if (item < 1 || item > 3) return;
  for (hf::Ref<hf::Transform>* t : colors[item - 1])
    (*t)->object().setActive(shown);
}

void CheckUseItem::describe(hf::Fields& f) {
  f("use_event", use_event, hf::Fields::required);
  f("item_num", item_num);
  f("red_obj", red_obj, hf::Fields::required);
  f("red_obj2", red_obj2, hf::Fields::required);
  f("red_obj3", red_obj3, hf::Fields::required);
  f("yellow_obj", yellow_obj, hf::Fields::required);
  f("yellow_obj2", yellow_obj2, hf::Fields::required);
  f("yellow_obj3", yellow_obj3, hf::Fields::required);
  f("blue_obj", blue_obj, hf::Fields::required);
  f("blue_obj2", blue_obj2, hf::Fields::required);
  f("blue_obj3", blue_obj3, hf::Fields::required);
}
