#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "physics/fixed_stepper.h"
#include "physics/physics_world.h"

using namespace hf;

namespace {

Quat yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
}
Quat roll(float degrees) {
  return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

ColliderId addBall(PhysicsWorld& w, Vec3 at, BodySettings body = {}) {
  ColliderSettings s;
  s.shape = Shape::sphere(0.2f);
  s.pose.position = at;
  ColliderId id = w.addCollider(s);
  w.setBody(id, body);
  return id;
}

// A ball in a lane of a case in a room that turns about the world's vertical axis, as a room
// turns to its other half: 180 degrees in half a second, fast at first. Frames run at 60 Hz and
// physics at 50, as in the game. The lane runs along the case's x, walls close it on both sides
// and at both ends, and its floor tilts so the ball rolls.
struct Lane {
  static constexpr FrameId kCase = 7;
  static constexpr float kRadius = 0.2f;
  PhysicsWorld world;
  Pose caseInRoom{{0, 4, 9}, Quat(1, 0, 0, 0)};
  std::vector<std::pair<ColliderId, Pose>> walls;  // with their poses in the case
  ColliderId ball = kNoCollider;
  bool inCaseFrame = true;
  float roomYaw = 0;

  Lane(float startX, float tilt, Constraints constraints, bool caseFrame) : inCaseFrame(caseFrame) {
    addWall({3, 0.05f, 0.45f}, {{0, -0.3f, 0}, roll(tilt)});
    addWall({3, 0.3f, 0.05f}, {{0, 0, 0.45f}, roll(tilt)});
    addWall({3, 0.3f, 0.05f}, {{0, 0, -0.45f}, roll(tilt)});
    addWall({0.05f, 0.3f, 0.45f}, {{3.05f, 0, 0}, roll(tilt)});
    addWall({0.05f, 0.3f, 0.45f}, {{-3.05f, 0, 0}, roll(tilt)});
    BodySettings body;
    body.constraints = constraints;
    body.frame = inCaseFrame ? kCase : kWorldFrame;
    place();
    ball = addBall(world, casePose().apply({startX, 0, 0}), body);
  }
  void addWall(Vec3 half, Pose inCase) {
    ColliderSettings s;
    s.shape = Shape::box(half);
    walls.push_back({world.addCollider(s), inCase});
  }
  Pose casePose() const { return Pose{Vec3(0.0f), yaw(roomYaw)} * caseInRoom; }
  // What the scene does before a step: colliders follow their objects, frames their parents.
  void place() {
    Pose c = casePose();
    for (auto& [id, inCase] : walls)
      world.setPose(id, c * inCase);
    world.setFrame(kCase, c);
  }
  Vec3 ballInCase() const { return casePose().inverse().apply(world.pose(ball).position); }
  bool inLane() const {
    Vec3 p = ballInCase();
    return std::abs(p.z) < 0.4f - kRadius + 0.03f && p.y > -0.3f && p.y < 0.3f && std::abs(p.x) < 3;
  }

  // Settles, turns by the given angle, rests; false as soon as the ball is out of its lane.
  bool run(float turn) {
    FixedStepper stepper;
    const double frame = 1.0 / 60;
    for (int f = 0; f < 150; ++f) {
      double t = f * frame - 0.5;  // the turn runs from 0.5 s to 1 s
      double u = std::clamp(t / 0.5, 0.0, 1.0);
      roomYaw = turn * float(std::sqrt(1 - (u - 1) * (u - 1)));  // out-circular easing
      place();
      for (int s = stepper.advance(frame); s > 0; --s) {
        world.step();
        if (!inLane()) return false;
      }
    }
    return true;
  }
};

struct LaneCase {
  float startX, tilt, turn;
  Constraints constraints;
};

std::vector<LaneCase> laneCases() {
  Constraints frozenX;
  frozenX.freezePositionX = true;  // the maze's ball while the room may turn
  std::vector<LaneCase> cases;
  for (float x : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f})
    for (float tilt : {-4.0f, 4.0f})
      for (float turn : {180.0f, -180.0f})
        for (Constraints c : {Constraints{}, frozenX})
          cases.push_back({x, tilt, turn, c});
  return cases;
}

}  // namespace

TEST(RigidBody, StaysInItsLaneWhileTheRoomTurns) {
  std::vector<LaneCase> cases = laneCases();
  ASSERT_EQ(cases.size(), 40u);
  for (const LaneCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x " << c.startX << " tilt " << c.tilt << " turn "
                                      << c.turn << " frozen x " << c.constraints.freezePositionX);
    Lane lane(c.startX, c.tilt, c.constraints, true);
    EXPECT_TRUE(lane.run(c.turn));
  }
}

// The same lanes simulated in world space lose the ball, which is why bodies live in their frame:
// this keeps the test above honest about how hard the turn is.
TEST(RigidBody, LaneIsHardEnoughToLoseAWorldSpaceBall) {
  int lost = 0;
  for (const LaneCase& c : laneCases()) {
    Lane lane(c.startX, c.tilt, c.constraints, false);
    lost += lane.run(c.turn) ? 0 : 1;
  }
  EXPECT_GT(lost, 10) << lost;
}

TEST(RigidBody, RunsTheSameEveryTime) {
  auto finalPose = [] {
    Lane lane(1.0f, 4, {}, true);
    lane.run(180);
    return std::pair{lane.world.pose(lane.ball), lane.world.velocity(lane.ball)};
  };
  auto a = finalPose(), b = finalPose();
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  EXPECT_GT(glm::length(a.first.position), 1.0f);
}

TEST(RigidBody, FallsUnderGravityAndDrag) {
  struct Case {
    const char* name;
    float drag;
    bool useGravity;
    float frameRoll;  // a frame turned on its side still falls down the world's y
    float speed;      // expected downward speed after one second
  };
  const Case cases[] = {
      {"free fall", 0, true, 0, 9.81f},
      {"with drag", 1, true, 0, 9.81f * (1 - std::exp(-1.0f))},
      {"no gravity", 0, false, 0, 0},
      {"in a frame on its side", 0, true, 90, 9.81f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    w.setFrame(2, {{0, 0, 0}, roll(c.frameRoll)});
    BodySettings body;
    body.drag = c.drag;
    body.useGravity = c.useGravity;
    body.frame = 2;
    ColliderId ball = addBall(w, {0, 100, 0}, body);
    for (int i = 0; i < 50; ++i)
      w.step();
    EXPECT_NEAR(-w.velocity(ball).y, c.speed, 0.05f);
    EXPECT_NEAR(w.pose(ball).position.x, 0, 1e-5f);
  }
}

// Frozen axes are the world's, whichever way the body's frame is turned: aligned with the frame's
// own axes, or across them.
TEST(RigidBody, FrozenWorldAxesHoldInATurnedFrame) {
  for (float frameYaw : {0.0f, 90.0f, 30.0f}) {
    SCOPED_TRACE(frameYaw);
    PhysicsWorld w;
    w.setFrame(3, {{5, 0, 0}, yaw(frameYaw)});
    BodySettings body;
    body.frame = 3;
    body.constraints.freezePositionX = true;
    body.constraints.freezePositionY = true;
    body.constraints.freezeRotationY = true;
    ColliderId ball = addBall(w, {1, 2, 3}, body);
    w.setVelocity(ball, {3, 0, 2});
    w.setAngularVelocity(ball, {0, 4, 0});
    for (int i = 0; i < 25; ++i)
      w.step();
    Pose p = w.pose(ball);
    EXPECT_NEAR(p.position.x, 1, 1e-3f);
    EXPECT_NEAR(p.position.y, 2, 1e-3f);
    EXPECT_NEAR(p.position.z, 4, 0.02f);
    EXPECT_NEAR(w.velocity(ball).x, 0, 1e-4f);
    EXPECT_NEAR(glm::dot(p.rotation * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1, 1e-4f);
  }
}

TEST(RigidBody, FrameCarriesItAndAChangeOfFrameKeepsItsMotion) {
  PhysicsWorld w;
  w.setFrame(1, {{0, 0, 0}, Quat(1, 0, 0, 0)});
  BodySettings body;
  body.frame = 1;
  body.useGravity = false;
  ColliderId ball = addBall(w, {2, 0, 0}, body);
  w.setVelocity(ball, {0, 0, 1});

  // The parent jumps and turns: the ball goes with it, and so does the way it rolls.
  w.setFrame(1, {{0, 10, 0}, yaw(90)});
  EXPECT_NEAR(glm::distance(w.pose(ball).position, Vec3(0, 10, -2)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(w.velocity(ball), Vec3(1, 0, 0)), 0, 1e-5f);
  Pose frame;
  for (int i = 1; i <= 10; ++i) {
    frame = {{0, 10, 0}, yaw(90.0f + i * 20)};
    w.setFrame(1, frame);
    w.step();
  }
  // Ten steps at 1 unit/s along the frame's z, which the turning never bent.
  Vec3 inFrame = frame.inverse().apply(w.pose(ball).position);
  EXPECT_NEAR(glm::distance(inFrame, Vec3(2, 0, 0.2f)), 0, 1e-4f);

  Pose before = w.pose(ball);
  Vec3 velocity = w.velocity(ball);
  body.frame = kWorldFrame;
  w.setBody(ball, body);
  EXPECT_NEAR(glm::distance(w.pose(ball).position, before.position), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(w.velocity(ball), velocity), 0, 1e-5f);
}

TEST(FixedStepper, StepsAtFiftyHertzWhateverTheFrameRate) {
  struct Case {
    double frame;
    int frames, steps;
  };
  for (Case c : {Case{1.0 / 60, 60, 50}, Case{1.0 / 50, 50, 50}, Case{1.0 / 30, 30, 50},
                 Case{1.0 / 3, 1, 16}, Case{2.0, 1, 17}}) {
    FixedStepper stepper;
    int steps = 0;
    for (int i = 0; i < c.frames; ++i)
      steps += stepper.advance(c.frame);
    EXPECT_EQ(steps, c.steps) << c.frame;
  }
}
