// The engine room's row of buttons (stage 21) and the chess cafe's figures (stage 11), built by
// the kit and played by touches from the zoomed view. Both reset as a whole after a wrong order;
// a touch while that reset is pending or running is dropped, so every piece ends exactly at rest.
#include "physics/box_collider.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_011/Puzzle_S11_Locker_Manager.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager2.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Puzzle2.h"
#include "render/mesh_renderer.h"
#include "room/TurnRoom.h"
#include "scene/transform.h"
#include "turning_room_fixture.h"

namespace hf::test {
namespace {

class OrderedRowTest : public TurningRoom {
 protected:
  void SetUp() override {
    TurningRoom::SetUp();
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local seq = require "kit.puzzles_sequence"
      return room.room { stage = 21, back = {
        seq.row { wall = "left", along = 2, height = 8, symbols = { "A", "B", "C", "D" },
                  answer = { "C", "A", "D", "B" }, solved = { { type = "TestStepCount" } } },
      } }
    )"),
              nullptr);
    for (char b : std::string("ABCD"))
      rest[b - 'A'] = button(b).transform().position();
    zoomInto("Back/Row");
  }
  Object& button(char b) { return at(std::string("Back/Row/Lock/B") + b); }
  void tapButton(char b) { tap(std::string("Back/Row/Lock/B") + b); }
  void press(const std::string& buttons, double wait = 0.25) {
    for (char b : buttons) {
      tapButton(b);
      seconds(wait);
    }
  }
  float travel(char b) { return button(b).transform().position().x - rest[b - 'A'].x; }
  void expectAllAtRest() {
    for (char b : std::string("ABCD")) {
      EXPECT_NEAR(glm::distance(button(b).transform().position(), rest[b - 'A']), 0, 1e-5f) << b;
      EXPECT_FALSE(button(b).getComponent<Puzzle_S21_Locker_Puzzle2>()->isMoving) << b;
    }
  }
  int clears() { return component<TestStepCount>("Back/Row/Solved/Step1").plays; }
  Color glow(const std::string& path) {
    return component<MeshRenderer>("Back/Row/" + path).material().emission;
  }

  Vec3 rest[4];
};

TEST_F(OrderedRowTest, TouchesDuringAResetAreDroppedAndEveryButtonEndsAtRest) {
  auto& lock = component<Puzzle_S21_Locker_Manager2>("Back/Row/Lock");
  press("CC");  // a pressed button does nothing
  EXPECT_NEAR(travel('C'), 0.15f, 1e-4f);
  EXPECT_EQ(lock.ClearInfo.size(), 1u);

  // Wrong: the fourth press decides; touches while the reset is pending and while the buttons
  // come back are dropped.
  press("AB", 0.25);
  tapButton('D');
  seconds(0.3);
  EXPECT_TRUE(lock.isMoving);
  tapButton('A');
  seconds(0.4);  // the reset has begun
  tapButton('B');
  seconds(0.2);
  tapButton('C');
  seconds(0.6);
  expectAllAtRest();
  EXPECT_TRUE(lock.ClearInfo.empty());
  EXPECT_FALSE(lock.isMoving);

  // All four within one motion, in a wrong order: one reset.
  for (char b : std::string("ABCD"))
    tapButton(b);
  seconds(1.5);
  expectAllAtRest();
  EXPECT_EQ(clears(), 0);

  // Turned away and back, then the right order, all within one motion: the clear list starts
  // once.
  turnThereAndBack("Back/Row");
  for (char b : std::string("CADB"))
    tapButton(b);
  seconds(2);
  EXPECT_EQ(clears(), 1);
  for (char b : std::string("ABCD"))
    EXPECT_NEAR(travel(b), 0.15f, 1e-4f) << b;
  EXPECT_FALSE(at("Back/Row/Bolt").activeSelf());
  for (const char* lamp : {"Led", "Line", "NextLed"})
    EXPECT_TRUE(puzzle::sameColor(glow(lamp), puzzle::kHdrGreen)) << lamp;
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

class FiguresTest : public PuzzleRoom {
 protected:
  void SetUp() override {
    PuzzleRoom::SetUp();
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local seq = require "kit.puzzles_sequence"
      return room.room { stage = 11, shared = {
        seq.figures { position = { 0, 0, 0 }, turn = 45,
                      pieces = { "rook", "knight", "bishop", "queen" }, answer = { 3, 1, 4, 2 },
                      solved = { { type = "TestStepCount" } } },
      } }
    )"),
              nullptr);
    zoomInto("Figures");
  }
  Object& figure(int i) { return at("Figures/Figure/F" + std::to_string(i)); }
  float height(int i) { return figure(i).transform().position().y; }
  // A tap on the figure's middle, above the plinth even when it is down.
  void tapFigure(int i) {
    Vec3 p = figure(i).transform().position() + Vec3(0, 1.6f, 0);
    Vec3 s = Touch_Control::instance->camera_main->worldToScreenPoint(p);
    tapAt({s.x, s.y});
  }
  void select(std::initializer_list<int> order) {
    for (int i : order) {
      tapFigure(i);
      seconds(1.6);
    }
  }
  Puzzle_S11_Locker_Manager& lock() {
    return component<Puzzle_S11_Locker_Manager>("Figures/Figure");
  }
  int clears() { return component<TestStepCount>("Figures/Solved/Step1").plays; }
};

TEST_F(FiguresTest, SinkRiseAndAWrongOrderRaisesAllExactly) {
  tapFigure(1);
  seconds(0.2);
  EXPECT_GT(height(1), 1.35f);
  EXPECT_LT(height(1), 2.5f);
  EXPECT_FALSE(TurnRoom::instance->isMoving);
  tapFigure(2);  // one moves at a time
  seconds(0.5);
  EXPECT_FLOAT_EQ(height(1), 1.35f);
  EXPECT_FLOAT_EQ(height(2), 2.5f);
  ASSERT_EQ(lock().Figures.size(), 1u);

  select({1});  // up again, and out of the order
  EXPECT_FLOAT_EQ(height(1), 2.5f);
  EXPECT_TRUE(lock().Figures.empty());

  // Wrong: judged when the fourth is down; taps while the reset is pending or running drop.
  select({3, 1, 2});
  tapFigure(4);
  seconds(0.55);
  tapFigure(2);
  seconds(0.3);
  tapFigure(1);
  seconds(0.5);
  for (int i = 1; i <= 4; ++i)
    EXPECT_FLOAT_EQ(height(i), 2.5f) << i;
  EXPECT_TRUE(lock().Figures.empty());
  EXPECT_FALSE(lock().isMoving);
  EXPECT_EQ(clears(), 0);

  select({3, 1, 4, 2});
  seconds(1);
  EXPECT_EQ(clears(), 1);
  EXPECT_TRUE(puzzle::sameColor(lock().material->material().emission, puzzle::kHdrGreen));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(height(i), 1.35f) << i;
    EXPECT_FALSE(figure(i).getComponent<BoxCollider>()->enabled()) << i;
  }
  select({2});
  EXPECT_FLOAT_EQ(height(2), 1.35f);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

}  // namespace
}  // namespace hf::test
