// The clocks, the quarter clocks and the rose window of the kit, each in a room of its own,
// played by touches from the zoomed view.
#include "puzzles/Stage_005/Puzzle_S5_Locker_Manager.h"
#include "puzzles/Stage_005/Puzzle_S5_Locker_Puzzle.h"
#include "puzzles/Stage_008/Puzzle_S8_Locker_Manager.h"
#include "puzzles/Stage_008/Puzzle_S8_Locker_Puzzle.h"
#include "puzzles/Stage_028/Puzzle_S28_Locker_Manager2.h"
#include "puzzles/Stage_028/Puzzle_S28_Locker_Puzzle2.h"
#include "render/highlight_effect.h"
#include "turning_fixture.h"
#include "widgets/rect_transform.h"

namespace hf::test {
namespace {

std::string roomWith(const std::string& half, const std::string& mechanism) {
  return R"(
    local room = require "kit.room"
    local dials = require "kit.puzzles_dials"
    return room.room { stage = 5, )" +
         half + " = { " + mechanism + R"( } }
  )";
}

class ClocksTest : public TurningRoom, public ::testing::WithParamInterface<bool> {
 protected:
  bool front() const { return GetParam(); }
  std::string half() const { return front() ? "Front" : "Back"; }
  int position(int i) {
    return component<Puzzle_S5_Locker_Puzzle>(half() + "/Clocks/Button" + std::to_string(i))
        .ClockPosition();
  }
  void press(int i, int times) {
    for (int k = 0; k < times; ++k) {
      tap(half() + "/Clocks/Button" + std::to_string(i));
      seconds(0.35);
    }
  }
  int clears() { return component<TestStepCount>(half() + "/Clocks/Solved/Step1").plays; }
};

TEST_P(ClocksTest, ThreeHandsInPlaceSolveOnceAndTurnTheRoomFromTheFront) {
  ASSERT_NE(loadRoom(roomWith(front() ? "front" : "back", R"(
    dials.clocks { wall = "right", along = 1, height = 8, answers = { 3, 6, 1 },
                   solved = { { type = "TestStepCount" } } })")),
            nullptr);
  // The buttons press along world axes: turned there and back, the room must not mind.
  handOver();
  turnRoom();
  ASSERT_EQ(view(), TurnRoom::VIEW::Front);
  turnRoom();
  ASSERT_EQ(view(), TurnRoom::VIEW::Back);
  if (front()) turnRoom();
  ASSERT_EQ(view(), front() ? TurnRoom::VIEW::Front : TurnRoom::VIEW::Back);
  zoomInto(half() + "/Clocks");

  // Eight presses bring a hand round to where it started, which is not its answer.
  press(3, 8);
  EXPECT_EQ(position(3), 0);
  // A second tap while the first still moves is dropped; each press is an eighth clockwise.
  tap(half() + "/Clocks/Button1");
  tap(half() + "/Clocks/Button1");
  seconds(0.4);
  EXPECT_EQ(position(1), 7);
  press(1, 2);
  EXPECT_EQ(position(1), 5);
  press(2, 6);
  EXPECT_EQ(position(2), 2);
  auto& lock = component<Puzzle_S5_Locker_Manager>(half() + "/Clocks/Lock");
  EXPECT_EQ(lock.ClearInfo.size(), 2u);
  EXPECT_FALSE(lock.isClear);
  EXPECT_EQ(clears(), 0);

  press(3, 1);
  seconds(1);
  EXPECT_TRUE(lock.isClear);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(view(), TurnRoom::VIEW::Back) << "a solve from the front turns the room to the back";

  if (!front()) {
    press(2, 2);
    EXPECT_EQ(position(2), 2) << "a solved clock still turned";
  }
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

INSTANTIATE_TEST_SUITE_P(Halves, ClocksTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Front" : "Back"; });

// The same lock with its clocks apart: two on the right wall read about z, one on the left wall
// read about x, where only the quarter turns tell apart.
TEST_F(TurningRoom, ClocksApartOnBothWallsSolveFromTheFront) {
  ASSERT_NE(loadRoom(roomWith("front", R"(
    dials.dialLock { solved = { { type = "TestStepCount" } } },
    require("kit.events").spot { name = "Clocks", size = { 24, 8, 24 }, center = { 0, 9, 0 },
      camera = { -14, 9, 14 }, target = { 12, 9, -12 }, children = {
        dials.dial { name = "Round", wall = "right", along = -6, height = 9, answer = 3 },
        dials.dial { name = "Eight", wall = "right", along = -3, height = 9, answer = 6,
                     shape = "octagon" },
        dials.dial { name = "Arch", wall = "left", along = 4, height = 9, answer = 2,
                     shape = "arch" } } })")),
            nullptr);
  handOver();
  turnRoom();
  ASSERT_EQ(view(), TurnRoom::VIEW::Front);
  zoomInto("Front/Clocks");
  auto position = [&](const std::string& dial) {
    return component<Puzzle_S5_Locker_Puzzle>("Front/Clocks/" + dial + "/Button").ClockPosition();
  };
  auto press = [&](const std::string& dial, int times) {
    for (int k = 0; k < times; ++k) {
      tap("Front/Clocks/" + dial + "/Button");
      seconds(0.35);
    }
  };
  auto& lock = component<Puzzle_S5_Locker_Manager>("Front/DialLock/Lock");
  // A copy of the round clock's hand (a face elsewhere that shows where it stands) takes every
  // step it takes, and is never judged.
  Transform& copy = at("Front/DialLock").transform();
  component<Puzzle_S5_Locker_Puzzle>("Front/Clocks/Round/Button").Copy = &copy;
  // Two eighths clockwise on the left wall read 6 about x: in place; six more bring it round.
  press("Arch", 2);
  EXPECT_EQ(position("Arch"), 6);
  EXPECT_EQ(lock.ClearInfo.size(), 1u);
  press("Arch", 8);
  EXPECT_EQ(lock.ClearInfo.size(), 1u) << "a full turn comes back to the answer";
  press("Round", 3);
  EXPECT_EQ(position("Round"), 5);
  EXPECT_NEAR(copy.eulerAngles().z, 5 * 45, 0.5);
  EXPECT_FALSE(lock.isClear);
  press("Eight", 6);
  seconds(1);
  EXPECT_TRUE(lock.isClear);
  EXPECT_EQ(component<TestStepCount>("Front/DialLock/Solved/Step1").plays, 1);
  EXPECT_EQ(view(), TurnRoom::VIEW::Back);
}

class QuartersTest : public TurningRoom {
 protected:
  void press(int i, int times) {
    for (int k = 0; k < times; ++k) {
      tap("Back/Quarters/Button" + std::to_string(i));
      seconds(0.5);
    }
  }
  int count(int i) {
    return component<Puzzle_S28_Locker_Puzzle2>("Back/Quarters/Button" + std::to_string(i))
        .clear_count;
  }
};

TEST_F(QuartersTest, FourDialsInPlaceSolveOnceAndLockTheButtons) {
  ASSERT_NE(loadRoom(roomWith("back", R"(
    dials.quarters { wall = "right", along = 1, height = 8, answers = { 2, 3, 4, 2 },
                     solved = { { type = "TestStepCount" } } })")),
            nullptr);
  zoomInto("Back/Quarters");
  auto& lock = component<Puzzle_S28_Locker_Manager2>("Back/Quarters/Lock");

  // The fifth press brings a dial back to 1.
  press(4, 4);
  EXPECT_EQ(count(4), 1);
  // The dial is judged after the press, the return and the turn: until then the others wait.
  tap("Back/Quarters/Button1");
  seconds(0.2);
  tap("Back/Quarters/Button2");
  EXPECT_TRUE(lock.ClearInfo.empty());
  seconds(0.4);
  EXPECT_EQ(count(1), 2);
  EXPECT_EQ(count(2), 1);
  EXPECT_EQ(lock.ClearInfo.size(), 1u);
  press(2, 2);
  press(3, 3);
  EXPECT_FALSE(lock.isMoving);
  auto clears = [&] { return component<TestStepCount>("Back/Quarters/Solved/Step1").plays; };
  EXPECT_EQ(clears(), 0);
  EXPECT_EQ(lock.ClearInfo.size(), 3u);
  press(4, 1);
  seconds(0.5);
  EXPECT_EQ(count(4), 2);
  EXPECT_EQ(clears(), 1);
  EXPECT_TRUE(lock.isMoving);
  press(1, 1);
  EXPECT_EQ(count(1), 2) << "a solved dial still turned";
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

class RoseTest : public TurningRoom {
 protected:
  void SetUp() override {
    TurningRoom::SetUp();
    ASSERT_NE(loadRoom(roomWith("back", R"(
      dials.rose { wall = "right", along = 1, height = 9, answers = { 3, 5, 2 },
                   solved = { { type = "TestStepCount" } } })")),
              nullptr);
    zoomInto("Back/Rose");
    lock = &component<Puzzle_S8_Locker_Manager>("Back/Rose/Lock");
  }
  std::string glass(int i) { return "Back/Rose/Circles/Ring" + std::to_string(i) + "/Glass"; }
  Puzzle_S8_Locker_Puzzle& ring(int i) { return component<Puzzle_S8_Locker_Puzzle>(glass(i)); }
  // Drags ring i from the middle of its band at twelve by `degrees` (negative: clockwise).
  void turn(int i, float degrees) {
    static const float middle[] = {0.4f, 0.92f, 1.44f};
    Vec2 centre = screenPoint(glass(i));
    Vec3 top = at(glass(i)).parent()->transform().transformPoint({0, middle[i - 1], 0});
    Vec3 p = Touch_Control::instance->camera_main->worldToScreenPoint(top);
    float radius = glm::distance(centre, Vec2(p.x, p.y));
    circle(centre, radius, 90, degrees);
    seconds(0.1);
  }
  // The ring's turn from its start, in eighths clockwise.
  float eighths(int i) {
    float z = at(glass(i)).transform().localEulerAngles().z;
    return std::fmod(360 - z, 360.0f) / 45;
  }
  int clears() { return component<TestStepCount>("Back/Rose/Solved/Step1").plays; }
  Puzzle_S8_Locker_Manager* lock = nullptr;
};

TEST_F(RoseTest, RingsFollowTheFingerSnapAndSolveOnce) {
  // Dragged a little past two eighths, the ring snaps back to two; the next drag starts there.
  turn(1, -100);
  EXPECT_NEAR(eighths(1), 2, 1e-3);
  EXPECT_EQ(ring(1)._count, 2);
  EXPECT_FALSE(ring(1).enabled()) << "released, the ring is disarmed";
  turn(1, -40);
  EXPECT_NEAR(eighths(1), 3, 1e-3);
  // Anticlockwise counts down from eight.
  turn(2, 135);
  EXPECT_NEAR(eighths(2), 5, 1e-3);
  EXPECT_EQ(lock->ClearInfo.size(), 2u);
  EXPECT_EQ(clears(), 0);

  // A drag from the stone beside the window arms nothing.
  Ref<Transform> armed = lock->targetObj;
  Vec2 corner = screenPoint("Back/Rose") + Vec2(220, 220);
  circle(screenPoint(glass(3)), glm::distance(corner, screenPoint(glass(3))), 45, -90);
  EXPECT_NEAR(eighths(3), 0, 1e-3);
  EXPECT_EQ(lock->targetObj, armed);

  turn(3, -95);
  seconds(0.5);
  EXPECT_EQ(clears(), 1);
  EXPECT_TRUE(lock->solved());

  // A solved window's rings stay still, and a touch on one starts nothing that keeps running.
  turn(3, -90);
  EXPECT_NEAR(eighths(3), 2, 1e-3);
  EXPECT_FALSE(ring(3).enabled());
  EXPECT_FALSE(ring(3).isDragging);
  EXPECT_FALSE(at(glass(3)).getComponent<HighlightEffect>()->enabled());
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(RoseTest, APressOnTheInterfaceArmsNoRing) {
  // The zoom's back button lies over the room; a press there is the interface's.
  Object* back = runtime.find("Interface/HUD/ZoomBack");
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->activeInHierarchy());
  WidgetSystem::of(runtime).layout();
  Vec2 c[4];
  back->getComponent<RectTransform>()->screenCorners(c);
  press((c[0] + c[2]) * 0.5f);
  EXPECT_FALSE(lock->isDragging);
  EXPECT_EQ(lock->targetObj, nullptr);
}

}  // namespace
}  // namespace hf::test
