// Event lists played more than once, pickups whose room goes away, and opening rooms that cannot
// be opened.
#include <fstream>

#include "UI/UI_Block.h"
#include "UI/UI_FadeCtrl.h"
#include "UI/UI_Inventory.h"
#include "room_fixture.h"

using hf::test::RoomTest;
using hf::test::RoomTouches;

namespace {

class Lists : public RoomTouches {
 protected:
  void SetUp() override {
    RoomTouches::SetUp();
    hf::log::setListener([this](hf::log::Level, std::string_view line) {
      if (line == "Stage 2 clear") ++clears;
    });
  }
  void TearDown() override {
    hf::log::setListener({});
    RoomTouches::TearDown();
  }
  UI_Inventory& inventory() { return *UI_Inventory::instance; }
  int clears = 0;
};

// The chest's pickup hides the prize inside it, not the chest, so the chest takes a second tap and
// its list plays a second time.
TEST_F(Lists, ASecondPassOfAListGivesNoItemAndClearsNothingAgain) {
  tap("Back/Chest");
  seconds(2);
  ASSERT_EQ(inventory().list_getItemData.size(), 1u);
  EXPECT_EQ(clears, 1);
  EXPECT_TRUE(shown("Back/Chest"));
  tap("Back/Chest");
  seconds(2);
  EXPECT_EQ(inventory().list_getItemData.size(), 1u);
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(Lists, ThePickupBurstEndsEvenWhenItsRoomIsLeftFirst) {
  tap("Back/Chest");
  seconds(0.3);
  ASSERT_NE(runtime.find("particle_getItem"), nullptr);
  RoomCtrl::instance->DeletRoom();
  seconds(2);
  EXPECT_EQ(runtime.find("particle_getItem"), nullptr);
}

TEST_F(Lists, ARoomLoadClearsTheSelectionAndTheItemUsedLast) {
  turnRoom();
  tap("Front/Key");
  seconds(2);
  turnRoom();
  tap(widgetAt("Interface/HUD/Inventory/Slots/Slot0"));
  tap("Back/Door");  // the key is used
  seconds(2);
  ASSERT_EQ(inventory().itemNum, kKey);
  tap("Back/Chest");  // and given again
  seconds(2);
  tap(widgetAt("Interface/HUD/Inventory/Slots/Slot0"));
  ASSERT_TRUE(inventory().Selected);

  RoomCtrl::instance->DeletRoom();
  frames(1);
  loadRoom();
  EXPECT_FALSE(inventory().Selected);
  EXPECT_EQ(inventory().selectItemId, -1);
  EXPECT_EQ(inventory().itemNum, 0);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

// A stage whose room is not there, or does not load, says so and leaves the player in the menu,
// in the light and free to tap.
TEST_F(RoomTest, ARoomThatCannotBeLoadedLogsAnErrorAndLeavesThePlayerInTheMenu) {
  auto write = [](int stage, const char* text) {
    std::ofstream(hf::resourcesRoot() + "/Prefabs/rooms/STAGE_" + std::to_string(stage) + ".lua")
        << text;
  };
  write(3, "return { name = \"STAGE_3\", components = { { type = \"NoSuchPart\" } } }\n");
  write(4, "return { name = \n");
  write(5, "return { name = \"STAGE_5\", children = { { name = \"Front\" } } }\n");
  ASSERT_TRUE(shown("Interface/Menu"));
  hf::log::setTerminalErrors(false);
  struct Case {
    const char* what;
    int stage;
  } cases[] = {{"missing", 7}, {"an unknown part", 3}, {"a broken file", 4}, {"no stage", 5}};
  for (auto& c : cases) {
    std::size_t errors = hf::log::errorCount();
    Manager_Game::instance->state = Manager_Game::PlayState::Menu;
    RoomCtrl::instance->Load_Room(c.stage);
    seconds(3);
    EXPECT_GT(hf::log::errorCount(), errors) << c.what;
    EXPECT_EQ(Manager_Game::instance->state, Manager_Game::PlayState::Menu) << c.what;
    EXPECT_EQ(int(at("Room").childCount()), 0) << c.what;
    EXPECT_TRUE(shown("Interface/Menu")) << c.what;
    EXPECT_EQ(UI_FadeCtrl::instance->img_fade->color.a, 0.0f) << c.what;
    EXPECT_FALSE(UI_Block::instance->isBlock) << c.what;
  }
  hf::log::setTerminalErrors(true);
}

}  // namespace
