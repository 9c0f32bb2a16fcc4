// The kit's orrery in a room of its own: orbits selected by taps and turned by held buttons, the
// engine's rigid ball rolling through them to the switch, which opens the case once.
#include <cmath>

#include "physics/rigidbody.h"
#include "puzzles/Stage_017/Puzzle_S17_ClearCkeck.h"
#include "puzzles/Stage_017/Puzzle_S17_Locker_Manager.h"
#include "render/highlight_effect.h"
#include "turning_fixture.h"
#include "widgets/rect_transform.h"

namespace hf::test {
namespace {

constexpr const char* kRoom = R"(
  local room = require "kit.room"
  local maze = require "kit.puzzles_maze"
  return room.room { stage = 17, back = {
    maze.orrery { wall = "right", along = 1, height = 6, gaps = { 60, 300, 120 }, inside = {
      require("kit.events").object { name = "Latch", position = { 0, -2.85, -0.5 },
                                     size = { 1.6, 1, 0.6 }, steps = { { type = "TestStepCount" } } },
    } },
  } }
)";

class MazeTest : public TurningRoom {
 protected:
  void SetUp() override {
    TurningRoom::SetUp();
    ASSERT_NE(loadRoom(kRoom), nullptr);
    handOver();
    lock = &component<Puzzle_S17_Locker_Manager>("Back/Orrery/Lock");
  }
  std::string orbit(int i) { return "Back/Orrery/Circles/Circle" + std::to_string(i); }
  // Where the middle of an orbit's opening stands now, degrees clockwise from twelve.
  float opening(int i) {
    static const float starts[] = {60, 300, 120};
    static const float radii[] = {0.7f, 1.25f, 1.8f};
    float half = glm::degrees(0.75f / radii[i - 1]) / 2;
    float z = at(orbit(i)).transform().localEulerAngles().z;
    return std::fmod(starts[i - 1] + half - z + 720, 360.0f);
  }
  // A tap on an orbit's band, which the inner orbits do not cover.
  void tapOrbit(int i) {
    static const float radii[] = {0.7f, 1.25f, 1.8f};
    Vec3 top = at(orbit(i)).transform().transformPoint({0, radii[i - 1], -0.3f});
    Vec3 p = Touch_Control::instance->camera_main->worldToScreenPoint(top);
    tapAt({p.x, p.y});
  }
  // Holds a button until the orbit's opening has come round to the bottom, as a player watching
  // it would; returns the frames held.
  int turnToBottom(int i) {
    tapOrbit(i);
    float off = opening(i) - 180;
    std::string button = off > 0 ? "Back/Orrery/TurnLeft" : "Back/Orrery/TurnRight";
    Vec2 p = screenPoint(button);
    press(p);
    int held = 0;
    while (std::abs(opening(i) - 180) > 1 && held < 600) {
      frames(1);
      ++held;
    }
    release(p);
    seconds(2.5);  // the ball drops into the next channel and settles
    return held;
  }
  Vec3 ball() { return at("Back/Orrery/Ball").transform().localPosition(); }
  bool frozenX() { return component<Rigidbody>("Back/Orrery/Ball").constraints().freezePositionX; }
  Puzzle_S17_Locker_Manager* lock = nullptr;
};

TEST_F(MazeTest, TheBallRollsThroughTheOrbitsToTheSwitchAndTheCaseOpensOnce) {
  // The ball's lane is held along world x: the room turned there and back must not throw it.
  turnRoom();
  turnRoom();
  seconds(1);
  Vec3 rest = ball();
  EXPECT_NEAR(rest.x, 0, 1e-3);
  EXPECT_LT(rest.y, 0);  // fallen onto the inside of the first orbit
  zoomInto("Back/Orrery");
  EXPECT_FALSE(frozenX());

  // A tap shorter than the press brings the button back and turns nothing, then or later.
  tapOrbit(1);
  EXPECT_EQ(lock->targetObj.get(), &at(orbit(1)).transform());
  EXPECT_TRUE(at(orbit(1) + "/Marker").getComponent<HighlightEffect>()->selected());
  float before = opening(1);
  tap("Back/Orrery/TurnLeft");
  seconds(0.4);
  EXPECT_FALSE(lock->isMoving);
  Vec2 elsewhere = screenPoint("Back/Orrery/Switch");
  press(elsewhere);
  frames(30);
  release(elsewhere);
  EXPECT_FLOAT_EQ(opening(1), before);

  // The glass keeps the compartment out of reach until it lifts.
  tap("Back/Orrery/Latch");
  seconds(0.5);
  EXPECT_EQ(component<TestStepCount>("Back/Orrery/Latch/Step1").plays, 0);

  EXPECT_GT(turnToBottom(1), 10);
  EXPECT_LT(ball().y, rest.y - 0.3) << "the ball did not drop through the first opening";

  // Zoomed out, the ball is held in its lane; the room turned there and back, it is still there.
  Vec3 channel = ball();
  PlayScene::tap("Interface/HUD/ZoomBack");
  seconds(1);
  EXPECT_TRUE(frozenX());
  turnRoom();
  turnRoom();
  seconds(1);
  EXPECT_NEAR(glm::distance(ball(), channel), 0, 0.05f);
  zoomInto("Back/Orrery");

  turnToBottom(2);
  EXPECT_FALSE(Puzzle_S17_ClearCkeck::instance->push_switch);
  turnToBottom(3);
  EXPECT_TRUE(Puzzle_S17_ClearCkeck::instance->push_switch);
  seconds(1.5);
  EXPECT_TRUE(lock->caseOpen());
  EXPECT_NEAR(at("Back/Orrery/Glass").transform().localEulerAngles().x, 90, 1.5f);
  EXPECT_LT(std::abs(ball().x), 0.3f) << "the ball came to rest off the switch";

  tap("Back/Orrery/Latch");
  seconds(0.5);
  EXPECT_EQ(component<TestStepCount>("Back/Orrery/Latch/Step1").plays, 1);

  // Open, the case keeps its buttons locked.
  tapOrbit(2);
  float angle = opening(2);
  Vec2 p = screenPoint("Back/Orrery/TurnLeft");
  press(p);
  frames(30);
  release(p);
  seconds(0.5);
  EXPECT_FLOAT_EQ(opening(2), angle);
  EXPECT_TRUE(lock->isMoving);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// A press on the interface is not the room's: it selects no orbit.
TEST_F(MazeTest, APressOnTheInterfaceSelectsNothing) {
  zoomInto("Back/Orrery");
  WidgetSystem::of(runtime).layout();
  Vec2 c[4];
  runtime.find("Interface/HUD/ZoomBack")->getComponent<RectTransform>()->screenCorners(c);
  press((c[0] + c[2]) * 0.5f);
  EXPECT_FALSE(lock->isDragging);
  EXPECT_EQ(lock->targetObj.get(), &at(orbit(1)).transform());
}

// A dragged orbit follows the finger round and keeps its turn from one drag to the next.
TEST_F(TurningRoom, ADraggedOrbitFollowsTheFingerAndKeepsItsTurn) {
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local maze = require "kit.puzzles_maze"
    return room.room { stage = 17, back = {
      maze.orrery { wall = "right", along = 1, height = 6, gaps = { 60, 300, 120 },
                    dragged = { 3 } },
    } }
  )"),
            nullptr);
  zoomInto("Back/Orrery");
  const std::string marker = "Back/Orrery/Circles/Circle3/Marker";
  Vec2 centre = screenPoint(marker);
  Vec3 rim = at(marker).transform().transformPoint({0, 1.8f, -0.3f});
  Vec3 p = Touch_Control::instance->camera_main->worldToScreenPoint(rim);
  float radius = glm::distance(centre, Vec2(p.x, p.y));
  // Clockwise on the screen is a turn the negative way about the orbit's own z.
  auto turned = [&] {
    return std::fmod(360 - at(marker).transform().localEulerAngles().z, 360.0f);
  };
  circle(centre, radius, 90, -90);
  EXPECT_NEAR(turned(), 90, 3);
  circle(centre, radius, 0, -45);
  EXPECT_NEAR(turned(), 135, 3);
  EXPECT_FALSE(component<Touch_Event>(marker).enabled()) << "released, the loop has ended";
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// However the orbits are turned, fast or slow, either way, with the room turned between, the
// ball stays in the case and never sits inside a wall.
TEST_F(MazeTest, TheBallNeverLeavesTheMazeNorSticksInAWall) {
  static const float radii[] = {0.7f, 1.25f, 1.8f};
  auto check = [&](const char* when) {
    Vec3 b = ball();
    ASSERT_LT(std::abs(b.x), 2.3f - 0.16f) << when;
    ASSERT_GT(b.y, -2.1f) << when;
    ASSERT_LT(b.y, 2.65f) << when;
    EXPECT_NEAR(b.z, -0.5f, 1e-3f) << when;
    Vec2 off = Vec2(b.x, b.y) - Vec2(0, 0.35f);
    float d = glm::length(off);
    float clockwise = std::fmod(glm::degrees(std::atan2(off.x, off.y)) + 360, 360.0f);
    for (int i = 1; i <= 3; ++i) {
      float r = radii[i - 1];
      // Passing through the opening is the way on.
      float half = glm::degrees(0.75f / r) / 2;
      float from = std::abs(std::fmod(clockwise - opening(i) + 540, 360.0f) - 180);
      if (from < half) continue;
      EXPECT_GT(std::abs(d - r), 0.05f + 0.17f - 0.04f) << when << ": inside the wall at " << r;
    }
  };
  zoomInto("Back/Orrery");
  // Orbit, button, frames held: long sweeps both ways and short jabs.
  const int plan[][3] = {{1, 1, 180}, {2, 0, 240}, {1, 0, 90},  {3, 1, 300}, {2, 1, 45},
                         {1, 1, 400}, {3, 0, 120}, {2, 0, 360}, {3, 1, 30},  {1, 0, 250}};
  int round = 0;
  for (const auto& step : plan) {
    tapOrbit(step[0]);
    Vec2 p = screenPoint(step[1] ? "Back/Orrery/TurnRight" : "Back/Orrery/TurnLeft");
    press(p);
    for (int f = 0; f < step[2]; f += 20) {
      frames(20);
      check("while turning");
    }
    release(p);
    seconds(1);
    check("after a turn");
    if (++round % 4 == 0 && !lock->caseOpen()) {
      PlayScene::tap("Interface/HUD/ZoomBack");
      seconds(1);
      turnRoom();
      check("with the room turned");
      turnRoom();
      check("turned back");
      zoomInto("Back/Orrery");
    }
  }
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

}  // namespace
}  // namespace hf::test
