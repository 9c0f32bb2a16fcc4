// The cloakroom as it ships (its own template), played by touches: the key box's slots follow
// only the item used last, so no order of item uses may leave a key that cannot rise, and the
// coat rack, which rolls along its rail at every touch, must never stand for good over a locker.
#include <fstream>
#include <sstream>

#include "UI/UI_Inventory.h"
#include "UI/UI_Inventory_Slot.h"
#include "collider_middle.h"
#include "foundation/JsonDataGame.h"
#include "puzzles/Stage_014/Puzzle_S14_Locker_Manager.h"
#include "room/RoomRay.h"
#include "scene/transform.h"
#include "turning_puzzle_room.h"

namespace hf::test {
namespace {

constexpr int kKeys[] = {1401, 1402, 1403};
constexpr int kGalleryKey = 1404;
constexpr int kTokens[] = {1405, 1406, 1407};
// Every object of the room that takes an item, with the half it stands in.
const char* const kMouths[] = {"Back/KeyBox/Mouth1", "Back/KeyBox/Mouth2", "Back/KeyBox/Mouth3"};
const char* const kLockers[] = {"Front/Lockers/Locker1", "Front/Lockers/Locker2",
                                "Front/Lockers/Locker3"};

class CloakroomTest : public TurningPuzzleRoom {
 protected:
  void SetUp() override {
    TurningPuzzleRoom::SetUp();
    std::ifstream file(std::string(HALFTURN_SOURCE_RESOURCES) + "/Prefabs/rooms/STAGE_14.lua");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_NE(loadRoom(text.str()), nullptr);
    auto& items = JsonDataGame::instance->dic_itemDataInStage;
    items.clear();
    for (int id = 1401; id <= 1407; ++id)
      items[id] = ItemData{14, id, "Item " + std::to_string(id), false, "broom"};
    TurnRoom::instance->StartTurnRoom();
  }
  UI_Inventory& inventory() { return *UI_Inventory::instance; }
  int held(int id) {
    int n = 0;
    for (auto& d : inventory().list_getItemData)
      n += d.id == id;
    return n;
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
    for (std::size_t k = 0; k < slots.size(); ++k) {
      if (slots[k]->myItemId != id) continue;
      if (inventory().selectItemId != id)
        PlayScene::tap(("Interface/HUD/Inventory/Slots/Slot" + std::to_string(k)).c_str());
      seconds(0.1);
      ASSERT_EQ(inventory().selectItemId, id);
      return;
    }
    FAIL() << "no item " << id << " in the row";
  }
  void deselect() {
    inventory().Selected = false;
    inventory().selectItemId = -1;
  }
  // The middle of an object's tap area, where a finger goes.
  Vec3 middle(const std::string& path) { return colliderMiddle(at(path)); }
  // What the touch loop's ray meets first at an object's middle, as the camera stands.
  Object* firstHit(const std::string& path) {
    auto& camera = *Touch_Control::instance->ray_camera;
    Vec3 p = camera.worldToScreenPoint(middle(path));
    Ray ray = camera.screenPointToRay({p.x, p.y});
    return RoomRay::FirstHit(ray.origin, ray.direction, 200, RoomRay::kRaycastLayers);
  }
  void touch(const std::string& path) {
    Vec3 p = Touch_Control::instance->camera_main->worldToScreenPoint(middle(path));
    tapAt({p.x, p.y});
    seconds(1.5);
  }
  // Tries an item on an object that must refuse it: the item stays held and nothing opens.
  void refused(int id, const std::string& path) {
    SCOPED_TRACE("item " + std::to_string(id) + " on " + path);
    select(id);
    touch(path);
    EXPECT_EQ(held(id), 1);
    deselect();
    ++refusals;
  }
  // Tries every held item on every object of the half in view that does not want it.
  void tryEverythingWrong(bool back) {
    const std::vector<int> ids = heldIds();
    for (int id : ids) {
      for (int n = 0; n < 3; ++n) {
        bool own = back ? id == kTokens[n] : id == kKeys[n];
        if (own) continue;
        const std::string path = back ? kMouths[n] : kLockers[n];
        if (!at(path).activeSelf() || firstHit(path) != &at(path)) continue;
        refused(id, path);
      }
    }
  }
  std::vector<int> heldIds() {
    std::vector<int> ids;
    for (auto& d : inventory().list_getItemData)
      ids.push_back(d.id);
    return ids;
  }
  void toFront() {
    backOut();
    if (TurnRoom::instance->view != TurnRoom::VIEW::Front) dragAcross();
    seconds(1);
  }
  // Into the lockers' view, by the first locker, which the rack never hides.
  void toLockers() {
    bool zoomedIn = Touch_Control::instance->myCameraState == MyCameraState::Zoom;
    if (zoomedIn && TurnRoom::instance->view == TurnRoom::VIEW::Front) return;
    toFront();
    touch(kLockers[0]);
    for (int i = 0; i < 240 && !zoomed(); ++i)
      frames(1);
    ASSERT_TRUE(zoomed());
  }
  void toBox() {
    bool zoomedIn = Touch_Control::instance->myCameraState == MyCameraState::Zoom;
    if (zoomedIn && TurnRoom::instance->view == TurnRoom::VIEW::Back) return;
    backOut();
    if (TurnRoom::instance->view == TurnRoom::VIEW::Front) dragAcross();
    seconds(1);
    zoomInto("Back/KeyBox");
  }
  // Gives token n to its mouth and pushes it home: its key rises and is taken.
  void raiseKey(int n) {
    toBox();
    tryEverythingWrong(true);
    const std::string slot = "Back/KeyBox/Slot" + std::to_string(n + 1);
    EXPECT_FALSE(at(slot).activeSelf());
    select(kTokens[n]);
    touch(kMouths[n]);
    EXPECT_EQ(held(kTokens[n]), 0);
    ASSERT_TRUE(at(slot).activeSelf());
    touch(slot);
    std::string key = "Back/KeyBox/Key" + std::to_string(n + 1);
    ASSERT_TRUE(at(key).activeSelf());
    // Pushed home, the token takes no more touches: the key stays in its window.
    Vec3 risen = at(key).transform().position();
    EXPECT_NE(firstHit(slot), &at(slot));
    EXPECT_NEAR(glm::distance(risen, at(key).transform().position()), 0, 1e-4f);
    // The last key's rise opens the foot's plate 1.5 s on; the key is taken once it has.
    if (n == 2) seconds(2.5);
    touch(key + "/Pick");
    EXPECT_EQ(held(kKeys[n]), 1);
  }
  int refusals = 0;
  // Opens locker n with its key, and takes what it gives: the next token, or the gallery key.
  void openLocker(int n) {
    toLockers();
    tryEverythingWrong(false);
    ASSERT_EQ(firstHit(kLockers[n]), &at(kLockers[n])) << kLockers[n] << " is covered";
    select(kKeys[n]);
    touch(kLockers[n]);
    seconds(1);
    EXPECT_EQ(held(kKeys[n]), 0);
    EXPECT_EQ(held(n < 2 ? kTokens[n + 1] : kGalleryKey), 1);
  }
};

TEST_F(CloakroomTest, EveryItemTriedEverywhereStillLeadsToTheExit) {
  const int errors = log::errorCount();
  touch("Back/Token");
  ASSERT_EQ(held(kTokens[0]), 1);
  refused(kTokens[0], "Back/Exit");
  raiseKey(0);
  openLocker(0);
  // A touch on the rack, seen from the lockers, rolls it off the second and third.
  ASSERT_NE(firstHit(kLockers[1]), &at(kLockers[1]));
  touch("Front/Rack");
  seconds(0.5);
  raiseKey(1);
  openLocker(1);
  // The third key's rise has opened the foot's plate on her ticket.
  raiseKey(2);
  EXPECT_TRUE(component<Puzzle_S14_Locker_Manager>("Back/KeyBox").isRotating);
  EXPECT_TRUE(at("Back/KeyBox/Inside").activeSelf());
  EXPECT_EQ(firstHit("Back/KeyBox/Inside/Ticket"), &at("Back/KeyBox/Inside/Ticket"));
  refused(kKeys[2], "Back/KeyBox/Mouth1");
  openLocker(2);
  backOut();
  dragAcross();
  select(kGalleryKey);
  touch("Back/Exit");
  seconds(2);
  EXPECT_TRUE(at("Unlocked").activeSelf());
  // The first token on the exit and on the other two mouths, the second on the third mouth, the
  // second key on the third locker, and the third key on a mouth that has had its token.
  EXPECT_EQ(refusals, 6);
  EXPECT_EQ(log::errorCount(), errors);
}

TEST_F(CloakroomTest, TheRackStopsAtTheRailsEndWithEveryLockerInReach) {
  toFront();
  Transform& rack = at("Front/Rack").transform();
  Vec3 start = rack.position();
  // Its tap area is the whole rack, the coats as well as the frame.
  for (int k = 0; k < 5; ++k)
    touch("Front/Rack");
  // Its own width and no further: from there the rail's end takes the touches.
  EXPECT_NEAR(glm::distance(rack.position(), start), 7.2f, 1e-3f);
  EXPECT_EQ(firstHit("Front/Rack"), &at("Front/RailEnd"));
  toLockers();
  for (const char* locker : kLockers)
    EXPECT_EQ(firstHit(locker), &at(locker)) << locker << " is covered";
  // Turned away and back, it stays where it was rolled to.
  toFront();
  dragAcross();
  dragAcross();
  EXPECT_NEAR(glm::distance(rack.position(), start), 7.2f, 1e-3f);
}

}  // namespace
}  // namespace hf::test
