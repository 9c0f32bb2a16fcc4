// The key box and the colour stand of the kit, played with items picked, selected in the
// inventory row and used by touches.
#include "UI/UI_Inventory.h"
#include "UI/UI_Inventory_Slot.h"
#include "foundation/JsonDataGame.h"
#include "puzzles/Stage_014/Puzzle_S14_Locker_Manager.h"
#include "puzzles/Stage_015/CheckUseItem.h"
#include "room/MyEventCtrl.h"
#include "scene/transform.h"
#include "turning_puzzle_room.h"

namespace hf::test {
namespace {

class RevealsTest : public TurningPuzzleRoom {
 protected:
  void SetUp() override {
    TurningPuzzleRoom::SetUp();
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local events = require "kit.events"
      local reveals = require "kit.puzzles_reveals"
      return room.room { stage = 15, back = {
        reveals.keyBox { wall = "right", along = 2, height = 7, slots = { 101, 102, 103 } },
        reveals.colorStand { position = { 6, 0, -3 },
                             missing = { { type = "TestStepCount" } } },
        -- Takes any item but the colours' red, so that another was used up last.
        events.object { name = "Altar", position = { -2, 2, 2 }, size = { 4, 4, 4 },
                        wants = { 101, 102, 103, 2, 4 } },
      } }
    )"),
              nullptr);
    // The items of the room, as its text table would give them.
    auto& items = JsonDataGame::instance->dic_itemDataInStage;
    items.clear();
    for (int id : {1, 2, 3, 4, 101, 102, 103})
      items[id] = ItemData{15, id, "Item " + std::to_string(id), false, "broom"};
  }
  UI_Inventory& inventory() { return *UI_Inventory::instance; }
  // Into the inventory, as a pickup would.
  void give(int id) { inventory().Get_Item(id); }
  // Taps the item's slot in the inventory row, so that it is selected.
  void select(int id) {
    auto& slots = inventory().ui_Inventory_Slots;
    // A slot playing its pickup or use takes no tap.
    for (int i = 0; i < 240; ++i) {
      bool playing = false;
      for (auto& s : slots)
        playing = playing || s->anim->isPlaying();
      if (!playing) break;
      frames(1);
    }
    for (std::size_t k = 0; k < slots.size(); ++k) {
      if (slots[k]->myItemId == id) {
        PlayScene::tap(("Interface/HUD/Inventory/Slots/Slot" + std::to_string(k)).c_str());
        seconds(0.1);
        ASSERT_EQ(inventory().selectItemId, id);
        return;
      }
    }
    FAIL() << "no item " << id << " in the row";
  }
  int held(int id) {
    int n = 0;
    for (auto& d : inventory().list_getItemData)
      n += d.id == id;
    return n;
  }
  // Uses the item up on the altar.
  void useOnAltar(int id) {
    select(id);
    tap("Back/Altar");
    seconds(1);
    ASSERT_EQ(held(id), 0);
    ASSERT_EQ(inventory().itemNum, id);
  }
  bool shown(const std::string& path) { return at(path).activeSelf(); }
};

TEST_F(RevealsTest, AWrongItemPlacesNothingAndGivesNothingBack) {
  give(1);
  give(2);
  give(4);
  useOnAltar(2);  // yellow, used up elsewhere: the last used item
  auto& stand = component<CheckUseItem>("Back/ColorStand");
  auto& refused = component<TestStepCount>("Back/ColorStand/Use/Missing1");

  // A wrong item plays the missing list and leaves the dish empty, and the next touch with
  // nothing selected has nothing to take back.
  select(4);
  tap("Back/ColorStand");
  seconds(1.1);
  EXPECT_EQ(refused.plays, 1);
  EXPECT_FALSE(stand.isGet);
  EXPECT_FALSE(shown("Back/ColorStand/Yellow1"));
  EXPECT_EQ(held(4), 1);
  inventory().Selected = false;  // as a second tap on its slot would leave it: nothing selected
  inventory().selectItemId = -1;
  tap("Back/ColorStand");
  seconds(1.1);
  EXPECT_EQ(held(2), 0) << "a yellow item came out of nothing";
  EXPECT_FALSE(shown("Back/ColorStand/Yellow1"));

  // Red placed: used up, three red crystals; a touch within the second does nothing.
  select(1);
  tap("Back/ColorStand");
  EXPECT_EQ(held(1), 0);
  for (const char* c : {"Red1", "Red2", "Red3"})
    EXPECT_TRUE(shown(std::string("Back/ColorStand/") + c)) << c;
  EXPECT_FALSE(shown("Back/ColorStand/Blue1"));
  seconds(0.5);
  tap("Back/ColorStand");
  EXPECT_TRUE(shown("Back/ColorStand/Red1"));
  EXPECT_EQ(held(1), 0);
  // After it, taken back.
  seconds(0.6);
  tap("Back/ColorStand");
  EXPECT_FALSE(shown("Back/ColorStand/Red2"));
  EXPECT_EQ(held(1), 1);
  seconds(1.1);
  tap("Back/ColorStand");  // nothing selected, nothing placed
  seconds(1.1);
  EXPECT_FALSE(stand.isGet);
  EXPECT_EQ(held(1), 1);

  // Placed again, and a second red picked up meanwhile: taking back adds no third.
  select(1);
  tap("Back/ColorStand");
  seconds(1.1);
  give(1);
  tap("Back/ColorStand");
  seconds(1.1);
  EXPECT_EQ(held(1), 1);
  EXPECT_FALSE(shown("Back/ColorStand/Red3"));
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(RevealsTest, KeysFollowTheLastUsedItemAndTheLidOpensOnce) {
  for (int id : {101, 102, 103})
    give(id);
  auto& box = component<Puzzle_S14_Locker_Manager>("Back/KeyBox");
  Transform& key1 = at("Back/KeyBox/Key1").transform();
  Vec3 rest = key1.position();

  useOnAltar(101);
  zoomInto("Back/KeyBox");
  tap("Back/KeyBox/Slot2");  // not its item
  seconds(0.8);
  EXPECT_FALSE(shown("Back/KeyBox/Key2"));
  tap("Back/KeyBox/Slot1");
  seconds(0.8);
  EXPECT_TRUE(shown("Back/KeyBox/Key1"));
  Vec3 lift = key1.position() - rest;
  EXPECT_NEAR(glm::length(lift), 2, 1e-3f);
  EXPECT_GT(lift.y, 1.99f);
  tap("Back/KeyBox/Slot1");  // and further up
  seconds(0.8);
  EXPECT_NEAR(key1.position().y - rest.y, 4, 1e-3f);

  backOut();
  useOnAltar(102);
  zoomInto("Back/KeyBox");
  tap("Back/KeyBox/Slot1");  // another item was used since
  seconds(0.8);
  EXPECT_NEAR(key1.position().y - rest.y, 4, 1e-3f);
  tap("Back/KeyBox/Slot2");
  seconds(0.8);
  EXPECT_TRUE(shown("Back/KeyBox/Key2"));

  // The cover's end comes from its world rotation: it must not mind the room having turned.
  turnThereAndBack("Back/KeyBox");
  backOut();
  useOnAltar(103);
  zoomInto("Back/KeyBox");
  Quat closed = at("Back/KeyBox/Cover").transform().localRotation();
  tap("Back/KeyBox/Slot3");
  // 1.5 s after the last key shows, the cover swings about its own z and the inside shows.
  seconds(1.3);
  EXPECT_FALSE(box.isRotating);
  EXPECT_FALSE(shown("Back/KeyBox/Inside"));
  seconds(1.5);
  EXPECT_TRUE(box.isRotating);
  EXPECT_TRUE(shown("Back/KeyBox/Inside"));
  Quat open = at("Back/KeyBox/Cover").transform().localRotation();
  float turned = glm::degrees(glm::angle(glm::inverse(closed) * open));
  EXPECT_NEAR(turned, 90, 1.5f);
  // A key hidden again changes nothing.
  at("Back/KeyBox/Key1").setActive(false);
  seconds(2);
  Quat later = at("Back/KeyBox/Cover").transform().localRotation();
  EXPECT_LT(glm::degrees(glm::angle(glm::inverse(open) * later)), 0.01f);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

}  // namespace
}  // namespace hf::test
