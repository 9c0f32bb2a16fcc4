// The lighthouse's wheels (stage 27) and the two watchers (stages 3 and 29), built by the kit:
// the wheels open for the answer's digits in any order, once; the watchers fire once, in the
// frame in which the last of their objects shows.
#include "puzzle_room_fixture.h"
#include "puzzles/Puzzle/Puzzle_S27_Locker_Button.h"
#include "puzzles/Puzzle/Puzzle_S27_Locker_Manager_.h"
#include "puzzles/Puzzle/Puzzle_S29_FrameLocker.h"
#include "puzzles/Puzzle/Puzzle_S3_Locker_Manager.h"
#include "puzzles/PuzzleFrame.h"
#include "render/text_mesh.h"

namespace hf::test {
namespace {

// Each test starts with one lock of four wheels, W1 to W4, whose answer is 3371, already in its
// zoomed view because the taps are aimed from there.
class WheelsTest : public PuzzleRoom {
 protected:
  void SetUp() override {
    PuzzleRoom::SetUp();
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local dial = require "kit.puzzles_dial"
      return room.room { stage = 27, back = {
        dial.wheels { wall = "left", along = -3, height = 8, answer = "3371",
                      solved = { { type = "TestStepCount" } } },
      } }
    )"),
              nullptr);
    zoomInto("Back/Wheels");
  }
  Puzzle_S27_Locker_Button& wheel(int i) {
    return component<Puzzle_S27_Locker_Button>("Back/Wheels/W" + std::to_string(i));
  }
  // A tap adds one to a wheel and 9 wraps to 0, so from 0 a wheel shows `times` modulo 10.
  void turn(int i, int times) {
    for (int n = 0; n < times; ++n)
      tap("Back/Wheels/W" + std::to_string(i));
  }
  // Reads the labels, not the wheels' own numbers, so it gives what the player sees from W1 to W4.
  std::string shown() {
    std::string out;
    for (int i = 1; i <= 4; ++i)
      out += wheel(i).tmp_num->text();
    return out;
  }
  int clears() { return component<TestStepCount>("Back/Wheels/Solved/Step1").plays; }
};

TEST_F(WheelsTest, OpensForTheAnswersDigitsInAnyOrderOnce) {
  EXPECT_TRUE(puzzle::sameColor(wheel(1).tmp_num->color(), puzzle::kBlack));
  // 13 taps from 0 pass 9 once and end on 3; the 7 taps below end on 7.
  turn(1, 13);  // round once and on to 3
  turn(2, 7);
  turn(3, 1);
  turn(4, 1);
  EXPECT_EQ(shown(), "3711");  // one 3 short of the answer's two
  // Long enough for a wrongly started clear list to have played, so the zero below means the lock
  // stayed shut.
  seconds(0.5);
  EXPECT_EQ(clears(), 0);

  // Two more taps take W4 from 1 to 3. The digits 3, 7, 1, 3 are the answer's 3, 3, 7, 1 in
  // another order.
  turn(4, 2);  // 3, 7, 1, 3
  EXPECT_TRUE(component<Puzzle_S27_Locker_Manager_>("Back/Wheels/Lock").isClear);
  // A single frame catches the labels part way: the first has turned white and the fourth has not.
  // A longer wait would miss that.
  frames(1);
  EXPECT_TRUE(puzzle::sameColor(wheel(1).tmp_num->color(), puzzle::kWhite));
  EXPECT_TRUE(puzzle::sameColor(wheel(4).tmp_num->color(), puzzle::kBlack));  // in turn
  seconds(0.5);
  EXPECT_TRUE(puzzle::sameColor(wheel(4).tmp_num->color(), puzzle::kWhite));
  EXPECT_EQ(clears(), 1);

  // On an open wheel three taps would take 7 round to 0, so an unchanged 3713 proves they were
  // dropped.
  turn(2, 3);  // solved: taps change nothing
  seconds(0.5);
  EXPECT_EQ(shown(), "3713");
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// Both watchers share one room but keep separate step counters. The three shapes start hidden; of
// the frames, only F1 has its own flag off.
class WatcherTest : public PuzzleRoom {
 protected:
  void SetUp() override {
    PuzzleRoom::SetUp();
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local watch = require "kit.puzzles_watch"
      local step = { { type = "TestStepCount" } }
      return room.room { stage = 3, back = {
        { name = "Sorter", children = {
          { name = "Circle", active = false }, { name = "Triangle", active = false },
          { name = "Square", active = false } } },
        { name = "Wall", active = false, children = {
          { name = "F1", active = false }, { name = "F2" }, { name = "F3" }, { name = "F4" } } },
      }, shared = {
        watch.shapes { circle = "Back/Sorter/Circle", triangle = "Back/Sorter/Triangle",
                       square = "Back/Sorter/Square", solved = step },
        watch.frames { frames = { "Back/Wall/F1", "Back/Wall/F2", "Back/Wall/F3", "Back/Wall/F4" },
                       solved = step },
      } }
    )"),
              nullptr);
  }
  int plays(const std::string& watcher) {
    return component<TestStepCount>(watcher + "/Solved/Step1").plays;
  }
};

TEST_F(WatcherTest, EachFiresOnceWhenTheLastOfItsObjectsShows) {
  // Two of the three shapes show, which must not be enough however many frames pass.
  at("Back/Sorter/Circle").setActive(true);
  at("Back/Sorter/Square").setActive(true);
  frames(5);
  EXPECT_EQ(plays("ShapeWatch"), 0);
  at("Back/Sorter/Triangle").setActive(true);
  frames(1);
  EXPECT_TRUE(component<Puzzle_S3_Locker_Manager>("ShapeWatch").isOpen);
  seconds(0.2);  // the list's opening block
  EXPECT_EQ(plays("ShapeWatch"), 1);
  // Hiding and showing the circle completes the set a second time; the count must stay at 1.
  at("Back/Sorter/Circle").setActive(false);
  frames(2);
  at("Back/Sorter/Circle").setActive(true);
  seconds(0.5);
  EXPECT_EQ(plays("ShapeWatch"), 1);

  // The frames count by their own flag: the hidden wall does not hold them back.
  frames(2);
  EXPECT_EQ(plays("FrameWatch"), 0);
  // Wall itself stays inactive, so F1 is still not visible in the scene; only its own flag
  // changes, and that must be enough.
  at("Back/Wall/F1").setActive(true);
  frames(1);
  EXPECT_TRUE(component<Puzzle_S29_FrameLocker>("FrameWatch").isClear);
  seconds(0.5);
  EXPECT_EQ(plays("FrameWatch"), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

}  // namespace
}  // namespace hf::test
