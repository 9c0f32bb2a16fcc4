// The turning pieces of the kit (knobs, blocks, wheels, dice dials and the dice room's handle),
// each in a room of its own, turned by touches from the zoomed view.
#include "core/log.h"
#include "puzzle_room_fixture.h"
#include "puzzles/Puzzle/Puzzle_S27_Locker_Manager.h"
#include "puzzles/Stage_015/Puzzle_S15_Locker_Manager.h"
#include "puzzles/Stage_019/Puzzle_S19_Locker_Manager.h"
#include "puzzles/Stage_020/Puzzle_S20_Locker_Manager.h"
#include "puzzles/Stage_024/Puzzle_S24_Locker_Manager.h"
#include "puzzles/Stage_024/Puzzle_S24_Locker_Puzzle.h"
#include "scene/transform.h"

namespace hf::test {
namespace {

class RotaryTest : public PuzzleRoom {
 protected:
  // The mechanism `call` in a room of `stage`, zoomed into.
  void build(int stage, const std::string& call, const std::string& spot) {
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local rotary = require "kit.puzzles_rotary"
      local count = { { type = "TestStepCount" } }
      return room.room { stage = )" +
                       std::to_string(stage) + R"(, back = { )" + call + R"( } }
    )"),
              nullptr);
    spot_ = "Back/" + spot;
    zoomInto(spot_);
  }
  // Each touch, then the time a turn takes.
  void turn(const std::string& piece, int times = 1) {
    for (int i = 0; i < times; ++i) {
      tap(spot_ + "/" + piece);
      seconds(0.45);
    }
  }
  int plays(const std::string& list) {
    return component<TestStepCount>(spot_ + "/" + list + "/Step1").plays;
  }
  std::string spot_;
};

TEST_F(RotaryTest, KnobsCountOneToFiveAndTheFifthMatchSolves) {
  build(24, R"(rotary.knobs { wall = "right", along = 0, height = 8, answer = { 3, 1, 4, 5, 2 },
                              solved = count })",
        "Knobs");
  auto& m = component<Puzzle_S24_Locker_Manager>(spot_);
  auto& knob4 = component<Puzzle_S24_Locker_Puzzle>(spot_ + "/Knob4/Grip");
  Quat start = at(spot_ + "/Knob4").transform().rotation();

  // A touch on another knob during a turn does nothing.
  tap(spot_ + "/Knob1/Grip");
  tap(spot_ + "/Knob2/Grip");
  seconds(0.45);
  EXPECT_EQ(component<Puzzle_S24_Locker_Puzzle>(spot_ + "/Knob2/Grip").clear_count, 0);
  turn("Knob1/Grip", 2);  // 3
  turn("Knob2/Grip");     // 1
  turn("Knob3/Grip", 4);  // 4
  turn("Knob5/Grip", 2);  // 2
  EXPECT_EQ(m.ClearInfo.size(), 4u);
  // The fifth turn is the answer 5, stored as 0, and lands exactly where it began.
  turn("Knob4/Grip", 4);
  EXPECT_EQ(plays("Solved"), 0);
  turn("Knob4/Grip");
  EXPECT_EQ(knob4.clear_count, 0);
  EXPECT_EQ(plays("Solved"), 1);
  Quat end = at(spot_ + "/Knob4").transform().rotation();
  EXPECT_LT(glm::degrees(glm::angle(glm::inverse(start) * end)), 0.01f);
  // Solved: no knob turns again, the list plays once.
  turn("Knob1/Grip");
  EXPECT_EQ(component<Puzzle_S24_Locker_Puzzle>(spot_ + "/Knob1/Grip").clear_count, 3);
  EXPECT_EQ(plays("Solved"), 1);
  EXPECT_TRUE(m.isMoving);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(RotaryTest, BlocksSolveOnlyAfterATouchedTurn) {
  build(15, R"(rotary.blocks { wall = "right", along = 0, height = 8,
                               answer = { 0, 2, 1, 3 }, start = { 0, 2, 1, 0 },
                               left = count, right = count })",
        "Blocks");
  auto& m = component<Puzzle_S15_Locker_Manager>(spot_ + "/Blocks");
  EXPECT_EQ(m.ClearInfo.size(), 3u);  // three start at their answers
  EXPECT_EQ(m.Block_Obj.size(), 4u);
  turn("Blocks/Block1/Handle");     // away from its answer
  turn("Blocks/Block4/Handle", 3);  // onto its own
  EXPECT_EQ(m.ClearInfo.size(), 3u);
  EXPECT_FALSE(at(spot_ + "/Key").activeSelf());
  turn("Blocks/Block1/Handle", 3);  // round to 0 again
  EXPECT_TRUE(m.isClear);
  EXPECT_TRUE(at(spot_ + "/Key").activeSelf());
  EXPECT_EQ(plays("Left"), 1);
  EXPECT_EQ(plays("Right"), 1);
  // The arrow of block 4 points right: three quarter turns anticlockwise from up.
  Vec3 arrow = at(spot_ + "/Blocks/Block4").transform().up();
  Vec3 right = at(spot_).transform().right();
  EXPECT_GT(glm::dot(arrow, right), 0.99f);
  turn("Blocks/Block2/Handle");
  EXPECT_EQ(plays("Left"), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(RotaryTest, WheelsSolveAsTheFourthComesToItsFace) {
  build(27, R"(rotary.wheels { wall = "right", along = 0, height = 8, answer = { 2, 4, 1, 3 },
                               symbols = { "star", "circle", "square", "cross" },
                               solved = count })",
        "Wheels");
  auto& m = component<Puzzle_S27_Locker_Manager>(spot_);
  turn("Wheel1");
  turn("Wheel2", 3);
  turn("Wheel4", 2);
  EXPECT_EQ(m.ClearInfo.size(), 3u);  // wheel 3 shows its face but has not been turned to it
  turn("Wheel1", 4);                  // away and back: in again
  EXPECT_EQ(m.ClearInfo.size(), 3u);
  turn("Wheel3", 3);
  EXPECT_EQ(plays("Solved"), 0);
  turn("Wheel3");
  EXPECT_EQ(plays("Solved"), 1);
  EXPECT_TRUE(m.isMoving);
  // The face a wheel counts is the one before the player.
  Vec3 face = at(spot_ + "/Wheel2/Prism/Face4").transform().forward();
  EXPECT_GT(glm::dot(face, at(spot_).transform().forward()), 0.99f);
  turn("Wheel3");
  EXPECT_EQ(plays("Solved"), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(RotaryTest, DiceCompareInChildOrderAndFreezeOnceSolved) {
  build(19, R"(rotary.dice { wall = "right", along = 0, height = 8, answer = { 3, 5, 1 },
                             solved = count })",
        "Dice");
  auto& m = component<Puzzle_S19_Locker_Manager>(spot_);
  int matches = 0;
  log::setListener(
      [&](log::Level, std::string_view text) { matches += text == "All values match!"; });
  turn("Dice/Die2", 4);
  EXPECT_FALSE(m.isClear);
  turn("Dice/Die1", 2);
  EXPECT_TRUE(m.isClear);
  EXPECT_EQ(plays("Solved"), 1);
  EXPECT_EQ(matches, 1);
  Quat before = at(spot_ + "/Dice/Die3/Wheel").transform().rotation();
  turn("Dice/Die3");
  Quat after = at(spot_ + "/Dice/Die3/Wheel").transform().rotation();
  EXPECT_LT(glm::degrees(glm::angle(glm::inverse(before) * after)), 0.01f);
  EXPECT_EQ(plays("Solved"), 1);
  log::setListener({});
}

TEST_F(RotaryTest, DiceRowsSolveEachHalfOnItsOwn) {
  build(20, R"(rotary.diceRows { wall = "right", along = 0, height = 8,
                                 back = { 2, 1 }, front = { 6 }, backLeft = count,
                                 backRight = count, frontLeft = count, frontRight = count })",
        "DiceRows");
  auto& m = component<Puzzle_S20_Locker_Manager>(spot_);
  turn("BackDice/Die1");
  EXPECT_TRUE(m.back_isClear);
  EXPECT_EQ(plays("BackLeft"), 1);
  EXPECT_EQ(plays("BackRight"), 1);
  EXPECT_EQ(plays("FrontLeft"), 0);
  turn("BackDice/Die2");  // frozen
  EXPECT_TRUE(m.back_isClear);
  turn("FrontDice/Die1", 4);
  EXPECT_FALSE(m.front_isClear);
  turn("FrontDice/Die1");  // six
  EXPECT_TRUE(m.front_isClear);
  EXPECT_EQ(plays("FrontLeft"), 1);
  EXPECT_EQ(plays("FrontRight"), 1);
  EXPECT_EQ(plays("BackLeft"), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(RotaryTest, TheHandleOpensOnceBothRocksAreGone) {
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local rotary = require "kit.puzzles_rotary"
    return room.room { stage = 20, back = {
      { name = "RockTop", position = { 8, 14, -10 } },
      { name = "RockLow", position = { 8, 2, -10 } },
      rotary.handle { position = { 4, 6, -10 }, rocks = { "Back/RockTop", "Back/RockLow" },
                      opened = { { type = "TestStepCount" } } },
    } }
  )"),
            nullptr);
  auto opened = [&] { return component<TestStepCount>("Back/Handle/Opened/Step1").plays; };
  tap("Back/Handle");
  seconds(0.3);
  at("Back/RockTop").setActive(false);
  tap("Back/Handle");
  seconds(0.3);
  EXPECT_EQ(opened(), 0);
  at("Back/RockLow").setActive(false);
  tap("Back/Handle");
  seconds(0.3);
  EXPECT_EQ(opened(), 1);
  tap("Back/Handle");
  seconds(0.3);
  EXPECT_EQ(opened(), 1);
}

}  // namespace
}  // namespace hf::test
