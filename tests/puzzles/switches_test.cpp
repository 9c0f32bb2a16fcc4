// The lamp board of the kit, played by touches from the zoomed view: each switch's pulse flips
// the lamps it is wired to, and a lighting press that leaves nine lit solves it.
#include "lamp_room_fixture.h"
#include "puzzles/Stage_010/Puzzle_S10_Locker_Manager.h"
#include "puzzles/Stage_010/Puzzle_S10_Locker_Puzzle.h"
#include "scene/transform.h"

namespace hf::test {
namespace {

// On the back half a solve turns the room to the front first; on the front it does not.
class LampBoard : public LampRoom, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    LampRoom::SetUp();
    std::string half = GetParam() ? "front" : "back";
    // Switch 1 lights lamp 1, switch 2 lamps 2 to 10, switch 3 lamps 10 and 11.
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local board = require("kit.puzzles_switches").lampBoard
      return room.room { stage = 10, )" +
                       half +
                       R"( = {
        board { wall = "right", along = 0, height = 8, lamps = 12,
                wiring = { { 1 }, { 2, 3, 4, 5, 6, 7, 8, 9, 10 }, { 10, 11 } },
                solved = { { type = "TestStepCount" } } },
      } }
    )"),
              nullptr);
    base = GetParam() ? "Front/LampBoard" : "Back/LampBoard";
    manager = &component<Puzzle_S10_Locker_Manager>(base + "/Lock");
  }
  // Presses a switch and waits for its pulse, then for its lamps to grow or shrink.
  void press(int s) {
    tap(base + "/S" + std::to_string(s));
    seconds(1.1);
  }
  // The lamps lit, by number, each checked shown at full size.
  std::vector<int> lit() {
    std::vector<int> out;
    for (int i = 1; i <= 12; ++i) {
      Object& lamp = at(base + "/Lamps/L" + std::to_string(i));
      if (!lamp.activeSelf()) continue;
      EXPECT_NEAR(lamp.transform().localScale().x, 1, 1e-4f) << "lamp " << i;
      out.push_back(i);
    }
    EXPECT_EQ(out.size(), manager->Light.size());
    return out;
  }
  int clears() { return plays(base + "/Solved"); }

  std::string base;
  Puzzle_S10_Locker_Manager* manager = nullptr;
};

TEST_P(LampBoard, OnlyALightingPressThatLeavesNineLitSolvesIt) {
  if (GetParam()) {
    TurnRoom::instance->StartTurnRoom();
    turnByHand();
  }
  zoomInto(base);

  // The pulse runs along the wire while turning is locked and other switches wait.
  EXPECT_EQ(tapSound(base + "/S1"), "sfx_pulse");
  EXPECT_TRUE(at(base + "/Wires/S1/P1").activeSelf());
  EXPECT_FALSE(TurnRoom::instance->isMoving);
  EXPECT_EQ(tapSound(base + "/S2"), "");
  seconds(0.6);
  EXPECT_FALSE(at(base + "/Wires/S1/P1").activeSelf());
  EXPECT_TRUE(TurnRoom::instance->isMoving);
  EXPECT_EQ(manager->Light.size(), 1u) << "counted as the pulse arrives";
  seconds(0.5);
  EXPECT_EQ(lit(), (std::vector<int>{1}));
  press(1);  // the same switch again darkens what it lit
  EXPECT_EQ(lit(), (std::vector<int>{}));

  press(1);
  press(2);
  EXPECT_EQ(lit().size(), 10u);
  press(1);  // a darkening press leaves nine lit, and does not solve
  EXPECT_EQ(lit().size(), 9u);
  EXPECT_EQ(clears(), 0);
  EXPECT_FALSE(manager->isClear);
  // Lamp 10 is on switches 2 and 3: pressing both leaves it dark again, and nine lit.
  press(3);
  EXPECT_EQ(lit(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 11}));
  EXPECT_TRUE(manager->isClear);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Front) << "the room shows the front after";
  EXPECT_EQ(tapSound(base + "/S1"), "");
  seconds(1);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// A switch whose wiring is empty flips nothing and keeps its flags, but its press still has the
// board checked: nine left lit by a darkening press solve it then.
TEST_P(LampBoard, ASwitchWiredToNothingStillHasTheBoardChecked) {
  if (GetParam()) {
    TurnRoom::instance->StartTurnRoom();
    turnByHand();
  }
  zoomInto(base);
  press(1);
  press(2);
  press(1);
  ASSERT_EQ(lit().size(), 9u);
  ASSERT_EQ(clears(), 0);
  auto& bare = component<Puzzle_S10_Locker_Puzzle>(base + "/S3");
  bare.ConLight.clear();
  press(3);
  EXPECT_EQ(lit().size(), 9u);
  EXPECT_TRUE(bare.isTouch);
  EXPECT_FALSE(bare.OnLight);
  EXPECT_TRUE(manager->isClear);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

INSTANTIATE_TEST_SUITE_P(Halves, LampBoard, ::testing::Bool(), [](const auto& info) {
  return info.param ? "SolvedOnTheFront" : "SolvedOnTheBack";
});

}  // namespace
}  // namespace hf::test
