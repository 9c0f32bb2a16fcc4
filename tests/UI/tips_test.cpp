// When the tips open, and their close buttons.
#include "UI/UI_Inventory.h"
#include "UI/UI_Inventory_Slot.h"
#include "UI/UI_TipCtrl.h"
#include "hud_fixture.h"

using hf::test::HudScene;

namespace {

class Tips : public HudScene {
 protected:
  UI_Inventory& inventory() { return *UI_Inventory::instance; }
  bool tip(int k) { return shown(("Interface/Tips/Tip" + std::to_string(k)).c_str()); }
  void closeTip(int k) { tap(("Interface/Tips/Tip" + std::to_string(k) + "/Window/OK").c_str()); }
};

// The tip must be closed after 57 frames and open after 57 + 4 = 61, which brackets a delay of 60
// frames.
TEST_F(Tips, EveryPickupInStageOneOpensTipTwoASecondLater) {
  stock(1);
  inventory().Init_Inventory();
  for (int id : {1, 2, 3}) {
    inventory().Get_Item(id);
    frames(57);
    EXPECT_FALSE(tip(2)) << id;
    frames(4);
    EXPECT_TRUE(tip(2)) << id;
    EXPECT_FALSE(tip(3));
    // The tip must be closed before the next pickup, or the check at 57 frames would find it still
    // open from this one.
    closeTip(2);
    EXPECT_FALSE(tip(2)) << id;
  }
}

TEST_F(Tips, StageSevenShowsTipThreeOnPickupsAndTipFourOnlyAtTheFirstCloseUp) {
  stock(7);
  inventory().Init_Inventory();
  inventory().Get_Item(2);
  frames(65);
  EXPECT_TRUE(tip(3));
  EXPECT_FALSE(tip(2));
  closeTip(3);
  auto& slot = *inventory().ui_Inventory_Slots.at(0);
  slot.Click_ItemView();
  EXPECT_TRUE(tip(4));
  // The flag is up once the tip has been shown. The second click below comes with the tip closed
  // again and must leave it so.
  EXPECT_TRUE(inventory().isShowTip_4);
  closeTip(4);
  slot.Click_ItemView();
  EXPECT_FALSE(tip(4));
}

TEST_F(Tips, OtherStagesShowNoTipOnPickupsAndEachPanelClosesByItsButton) {
  stock(4);
  inventory().Init_Inventory();
  inventory().Get_Item(1);
  // 70 frames is past the 61 by which a pickup's tip is open in stage one, so a tip missing here
  // is not merely late.
  frames(70);
  for (int k = 1; k <= 5; ++k)
    EXPECT_FALSE(tip(k));
  auto& tips = *UI_TipCtrl::instance;
  // The table is indexed from 0 and the tips are numbered from 1, so tip 1 is shown through
  // show[0].
  void (UI_TipCtrl::* show[])() = {&UI_TipCtrl::Show_Tip1, &UI_TipCtrl::Show_Tip2,
                                   &UI_TipCtrl::Show_Tip3, &UI_TipCtrl::Show_Tip4,
                                   &UI_TipCtrl::Show_Tip5};
  for (int k = 1; k <= 5; ++k) {
    (tips.*show[k - 1])();
    frames(1);
    EXPECT_TRUE(tip(k));
    closeTip(k);
    EXPECT_FALSE(tip(k)) << k;
  }
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

}  // namespace
