// The restorer's studio as its template builds it: the lamp over the easel shows the marks of
// the lens put in it last, whatever order the lenses go in, come back out and go in again, and
// a wrong thing offered to it or a lens left in it never costs the room its clear.
#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "UI/UI_ClearPopup.h"
#include "UI/UI_Inventory.h"
#include "UI/UI_Inventory_Slot.h"
#include "foundation/JsonDataGame.h"
#include "puzzles/Stage_015/CheckUseItem.h"
#include "puzzles/Stage_015/Puzzle_S15_Locker_Puzzle.h"
#include "scene/object.h"
#include "scene/transform.h"
#include "turning_puzzle_room.h"

namespace hf::test {
namespace {

constexpr int kRag = 1501, kKey = 1502;
const std::array<const char*, 3> kColours = {"Red", "Yellow", "Blue"};
const std::string kLamp = "Back/Painting/Lamp";

class RestorerLampTest : public TurningPuzzleRoom {
 protected:
  void SetUp() override {
    TurningPuzzleRoom::SetUp();
    std::ifstream file(std::string(HALFTURN_SOURCE_RESOURCES) + "/Prefabs/rooms/STAGE_15.lua");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_NE(loadRoom(text.str()), nullptr);
    auto& items = JsonDataGame::instance->dic_itemDataInStage;
    items.clear();
    for (int id : {1, 2, 3, kRag, kKey})
      items[id] = ItemData{15, id, "Item " + std::to_string(id), false, "broom"};
  }
  UI_Inventory& inventory() { return *UI_Inventory::instance; }
  int held(int id) {
    return int(std::count_if(inventory().list_getItemData.begin(),
                             inventory().list_getItemData.end(),
                             [id](const ItemData& d) { return d.id == id; }));
  }
  void select(int id) {
    auto& slots = inventory().ui_Inventory_Slots;
    for (int i = 0; i < 240; ++i) {
      bool playing = false;
      for (auto& s : slots)
        playing = playing || s->anim->isPlaying();
      if (!playing) break;
      frames(1);
    }
    if (inventory().Selected && inventory().selectItemId == id) return;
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
  void deselect() {
    inventory().Selected = false;
    inventory().selectItemId = -1;
  }
  // A touch on the lamp, and the second it takes before it listens again.
  void touchLamp() {
    tap(kLamp);
    seconds(1.1);
  }
  // The colour (1 red, 2 yellow, 3 blue) whose three marks show, 0 for none; a colour shown in
  // part is a fault.
  int shownColour() {
    int shown = 0;
    for (int c = 0; c < 3; ++c) {
      int n = 0;
      for (int k = 1; k <= 3; ++k)
        n += at(kLamp + "/" + kColours[c] + std::to_string(k)).activeSelf();
      EXPECT_TRUE(n == 0 || n == 3) << kColours[c] << " shows " << n << " of its marks";
      if (n == 3) {
        EXPECT_EQ(shown, 0) << "two colours at once";
        shown = c + 1;
      }
    }
    return shown;
  }
  // Every lens is either in the pocket, once, or in the lamp showing its marks.
  void expectEveryLensKept() {
    int inLamp = shownColour();
    for (int id = 1; id <= 3; ++id)
      EXPECT_EQ(held(id), id == inLamp ? 0 : 1) << "lens " << id;
  }
};

TEST_F(RestorerLampTest, EveryOrderOfLensesShowsTheLastAndTheRoomStillClears) {
  for (int id : {1, 2, 3, kRag})
    inventory().Get_Item(id);
  zoomInto("Back/Painting");
  auto& lamp = component<CheckUseItem>(kLamp);

  // Each of the six orders, each lens placed and read, then taken back before the next; the
  // marks always follow the lens placed last.
  std::array<int, 3> order = {1, 2, 3};
  do {
    for (int id : order) {
      select(id);
      touchLamp();
      EXPECT_EQ(shownColour(), id);
      expectEveryLensKept();
      touchLamp();
      EXPECT_EQ(shownColour(), 0);
      expectEveryLensKept();
    }
  } while (std::next_permutation(order.begin(), order.end()));

  // A lens selected while another is in: the touch takes the one in back, then places the new.
  select(2);
  touchLamp();
  select(3);
  touchLamp();
  EXPECT_EQ(shownColour(), 0) << "the touch takes the yellow back first";
  expectEveryLensKept();
  touchLamp();
  EXPECT_EQ(shownColour(), 3);
  expectEveryLensKept();
  touchLamp();

  // The rag offered: refused, nothing shown, nothing handed out, the rag kept; a touch with
  // nothing selected then takes nothing back.
  select(kRag);
  touchLamp();
  EXPECT_EQ(shownColour(), 0);
  EXPECT_EQ(held(kRag), 1);
  deselect();
  touchLamp();
  EXPECT_FALSE(lamp.isGet);
  expectEveryLensKept();

  // The red lens left in the lamp: the room clears all the same.
  select(1);
  touchLamp();
  ASSERT_EQ(shownColour(), 1);
  turnThereAndBack("Back/Painting");
  EXPECT_EQ(shownColour(), 1) << "a turn of the room keeps the lens in";
  backOut();
  dragAcross();
  zoomInto("Front/Blocks");
  select(kRag);
  tap("Front/Blocks/Crust");
  seconds(2);
  ASSERT_FALSE(at("Front/Blocks/Crust").activeSelf()) << "the rag should lift the crust";
  for (int b = 1; b <= 4; ++b) {
    std::string handle = "Front/Blocks/Blocks/Block" + std::to_string(b) + "/Handle";
    int turns = component<Puzzle_S15_Locker_Puzzle>(handle).clear_num;
    for (int t = 0; t < turns; ++t) {
      tap(handle);
      seconds(0.5);
    }
  }
  seconds(3);
  ASSERT_TRUE(at("Front/CabinetKey").activeSelf()) << "the blocks should show the key";
  tap("Front/CabinetKey");
  seconds(1.5);
  ASSERT_EQ(held(kKey), 1);
  dragAcross();
  select(kKey);
  // The door's tap area stands over the door, away from its object's origin.
  Vec3 door = Touch_Control::instance->camera_main->worldToScreenPoint({-8.6f, 5.9f, -10.8f});
  tapAt({door.x, door.y});
  seconds(5);
  EXPECT_EQ(held(kKey), 0);
  EXPECT_TRUE(at("Unlocked").activeSelf()) << "the key should open the door";
  EXPECT_TRUE(UI_ClearPopup::instance && UI_ClearPopup::instance->isShow());
}

}  // namespace
}  // namespace hf::test
