// The inventory row, picked up into, tapped and used as in a room.
#include "UI/ItemView_Manager.h"
#include "UI/UI_Dialogue_Normal.h"
#include "UI/UI_Inventory.h"
#include "UI/UI_Inventory_Slot.h"
#include "UI/UI_ItemView.h"
#include "hud_fixture.h"

using hf::test::HudScene;

namespace {

// Tests change the row through Get_Item, Use_Item or taps on the slot widgets, then read it back
// from the slots. row() gives what the slots draw, with -1 for an empty one; during a use clip it
// still contains the item being used.
class Inventory : public HudScene {
 protected:
  void SetUp() override {
    HudScene::SetUp();
    stock(3);
  }
  UI_Inventory& inventory() { return *UI_Inventory::instance; }
  // k counts from zero here and in the widget names, so slot(1) and slotPath(1) are the same slot.
  // A bad index throws instead of reading past the end.
  UI_Inventory_Slot& slot(int k) { return *inventory().ui_Inventory_Slots.at(k); }
  std::vector<int> row() {
    std::vector<int> ids;
    for (auto& s : inventory().ui_Inventory_Slots)
      ids.push_back(s->myItemId);
    return ids;
  }
  std::string slotPath(int k) { return "Interface/HUD/Inventory/Slots/Slot" + std::to_string(k); }
  void tapSlot(int k) { tap(slotPath(k).c_str()); }
  // Only slot 0 is watched, for at most 120 frames so that an endless clip can't hang the test.
  // When another slot is the one playing, as after Use_Item(2), the loop can end at once and the
  // 40 frames after it must cover that clip.
  void untilStill() {
    for (int i = 0; i < 120 && slot(0).anim->isPlaying(); ++i)
      frames(1);
    frames(40);
  }
};

TEST_F(Inventory, ANewRoomStartsWithEverySlotEmptyAndFaint) {
  // Gives Init_Inventory something to clear; on an untouched row the checks below could pass
  // without it doing anything.
  inventory().Get_Item(1);
  inventory().Init_Inventory();
  ASSERT_EQ(inventory().ui_Inventory_Slots.size(), 6u);
  EXPECT_EQ(row(), std::vector<int>(6, -1));
  for (int k = 0; k < 6; ++k) {
    EXPECT_FLOAT_EQ(slot(k).myCanvasGroup->alpha, 0.2f);
    EXPECT_FALSE(slot(k).myButton->interactable);
  }
  EXPECT_FALSE(shown("Interface/HUD/Inventory/Slots/Select"));
}

TEST_F(Inventory, UsingTheMiddleItemPlaysItsSlotAndThenClosesTheRow) {
  inventory().Init_Inventory();
  for (int id : {1, 2, 3})
    inventory().Get_Item(id);
  EXPECT_EQ(row(), (std::vector<int>{1, 2, 3, -1, -1, -1}));
  EXPECT_EQ(slot(0).img_item->sprite.path, "Image/Items/3/A");
  untilStill();
  EXPECT_FLOAT_EQ(slot(2).myCanvasGroup->alpha, 1.0f);

  inventory().Use_Item(2);
  EXPECT_TRUE(slot(1).anim->isPlaying("anim_inventory_useItem"));
  EXPECT_EQ(row()[1], 2);  // drawn until its clip ends
  untilStill();
  // Dropping 2 from 1, 2, 3 moves 3 from slot 2 into slot 1, so slot 2 is empty and faint again.
  EXPECT_EQ(row(), (std::vector<int>{1, 3, -1, -1, -1, -1}));
  EXPECT_EQ(inventory().itemNum, 2);
  EXPECT_FLOAT_EQ(slot(2).myCanvasGroup->alpha, 0.2f);
  // The item that moved into the used slot is drawn at full size, not at the clip's end.
  EXPECT_EQ(slot(1).img_item->sprite.path, "Image/Items/3/C");
  EXPECT_FLOAT_EQ(slot(1).img_item->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(slot(1).img_item->color.a, 1.0f);
}

TEST_F(Inventory, UsingAnIdHeldTwiceRemovesBothAndPlaysOnlyTheFirstSlot) {
  inventory().Init_Inventory();
  // Slots 0 and 2 both hold id 1. One use removes the two of them, though only slot 0 plays the
  // clip, and 3 moves to the front.
  for (int id : {1, 3, 1})
    inventory().Get_Item(id);
  untilStill();
  inventory().Use_Item(1);
  EXPECT_TRUE(slot(0).anim->isPlaying("anim_inventory_useItem"));
  EXPECT_FALSE(slot(2).anim->isPlaying());
  untilStill();
  EXPECT_EQ(row(), (std::vector<int>{3, -1, -1, -1, -1, -1}));
}

TEST_F(Inventory, TapsSelectOpenTheCloseUpAndMoveTheSelection) {
  inventory().Init_Inventory();
  for (int id : {1, 2})
    inventory().Get_Item(id);
  untilStill();

  tapSlot(3);  // empty: not tappable
  EXPECT_EQ(inventory().selectItemId, -1);
  EXPECT_FALSE(inventory().Selected);

  tapSlot(0);
  EXPECT_EQ(inventory().selectItemId, 1);
  EXPECT_TRUE(inventory().Selected);
  EXPECT_TRUE(shown("Interface/HUD/Inventory/Slots/Select"));
  EXPECT_TRUE(shown((slotPath(0) + "/SelectBack").c_str()));
  EXPECT_FALSE(ItemView_Manager::instance->isShow);

  tapSlot(0);  // again: the close-up of that item
  EXPECT_TRUE(ItemView_Manager::instance->isShow);
  EXPECT_TRUE(shown("Interface/ItemView/Panel"));
  EXPECT_EQ(text("Interface/ItemView/Panel/Plate/Name"), "Item A");
  EXPECT_TRUE(shown("ItemView3D/Root"));
  tap("Interface/ItemView/Panel/Close");
  EXPECT_FALSE(ItemView_Manager::instance->isShow);
  EXPECT_FALSE(shown("Interface/ItemView/Panel"));
  EXPECT_FALSE(shown("ItemView3D/Root"));  // its camera would hide the room
  EXPECT_EQ(inventory().selectItemId, 1);  // closing the close-up keeps the selection

  // Item 1 is still selected, so a tap on a different slot moves the selection and opens no
  // close-up.
  tapSlot(1);
  EXPECT_EQ(inventory().selectItemId, 2);
  EXPECT_FALSE(shown((slotPath(0) + "/SelectBack").c_str()));
  EXPECT_TRUE(shown((slotPath(1) + "/SelectBack").c_str()));

  // A use clears the selection, whichever item it was.
  inventory().Use_Item(1);
  // Item 2 was the selected one and is still held, yet using item 1 resets the selection to -1.
  EXPECT_EQ(inventory().selectItemId, -1);
  EXPECT_FALSE(inventory().Selected);
  EXPECT_FALSE(shown("Interface/HUD/Inventory/Slots/Select"));
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(Inventory, TheCloseUpTakesANarrationLineStillUpOffTheScreen) {
  inventory().Init_Inventory();
  inventory().Get_Item(1);
  untilStill();
  auto* narration = runtime.find("Interface/HUD/Narration")->getComponent<hf::CanvasGroup>();
  UI_Dialogue_Normal::instance->Play_Dialogue("A door with a toy for a lock.");
  frames(30);
  // The line must be visible first, or the zero alpha further down would prove nothing.
  ASSERT_GT(narration->alpha, 0.9f);
  tapSlot(0);
  tapSlot(0);
  frames(1);
  EXPECT_TRUE(ItemView_Manager::instance->isShow);
  EXPECT_FLOAT_EQ(narration->alpha, 0.0f);
  // A fade still running on the line would raise the alpha again within these frames.
  frames(60);
  EXPECT_FLOAT_EQ(narration->alpha, 0.0f);
}

TEST_F(Inventory, WithEverySlotFullAPickupIsShownInTheFirst) {
  inventory().Init_Inventory();
  // 1 + i % 2 fills the six slots with 1, 2, 1, 2, 1, 2, so the next pick-up finds no empty slot.
  for (int i = 0; i < 6; ++i)
    inventory().Get_Item(1 + i % 2);
  inventory().Get_Item(3);
  EXPECT_EQ(slot(0).myItemId, 3);
  // Redrawing starts from the oldest held item, so slot 0 returns to 1 and the seventh item, 3,
  // falls past the last slot.
  inventory().Reflesh_Slots();  // shows only as many held items as there are slots
  EXPECT_EQ(row(), (std::vector<int>{1, 2, 1, 2, 1, 2}));
}

}  // namespace
