#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

}  // namespace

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
