#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../scene/scene_fixture.h"
#include "physics/box_collider.h"
#include "physics/capsule_collider.h"
#include "physics/mesh_collider.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "physics/sphere_collider.h"

using namespace hf;

namespace {

std::vector<std::string> journal;

// Writes every trigger call it gets, as "slot.enter Item".
class TriggerProbe : public Component {
  HF_COMPONENT(TriggerProbe)
 public:
  std::string tag;
  std::function<void(Collider&)> onEnter;
  void onTriggerEnter(Component& other) override {
    note("enter", other);
    if (onEnter) onEnter(static_cast<Collider&>(other));
  }
  void onTriggerStay(Component& other) override { note("stay", other); }
  void onTriggerExit(Component& other) override { note("exit", other); }

 private:
  void note(const char* what, Component& other) {
    journal.push_back(tag + "." + what + " " + other.object().name());
  }
};

using Lines = std::vector<std::string>;

class ScenePhysics : public test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    journal.clear();
  }
  Object* box(const char* name, Vec3 at, Vec3 size = Vec3(1), Object* parent = nullptr) {
    Object* o = Object::create(runtime, name, parent);
    o->transform().setPosition(at);
    o->addComponent<BoxCollider>()->setSize(size);
    return o;
  }
  // One frame of exactly one physics step.
  Lines step() {
    journal.clear();
    runtime.frame(0.02);
    return journal;
  }
};

Object* hitObject(Vec3 origin, Vec3 direction, LayerMask mask = Physics::kDefaultRaycastLayers) {
  auto hit = Physics::raycast(origin, direction, kUnbounded, mask);
  return hit ? hit->object() : nullptr;
}

}  // namespace

TEST_F(ScenePhysics, CollidersFollowTheirObjectsBeforeAnyStep) {
  Object* parent = Object::create(runtime, "Parent");
  Object* target = box("Target", {0, 0, 10}, Vec3(2), parent);
  target->getComponent<BoxCollider>()->setCenter({0, 0, 1});
  target->transform().setLocalScale(Vec3(2));  // 4 units across, its middle 2 units further on

  auto hit = Physics::raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object(), target);
  EXPECT_NEAR(hit->distance, 10, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-5f);

  // Moved by code, then a ray in the same frame: it sees the new place.
  target->transform().setPosition({5, 0, 10});
  EXPECT_EQ(hitObject({0, 0, 0}, {0, 0, 1}), nullptr);
  EXPECT_EQ(hitObject({5, 0, 0}, {0, 0, 1}), target);
  parent->transform().setPosition({0, 3, 0});  // moving the parent moves it too
  EXPECT_EQ(hitObject({5, 3, 0}, {0, 0, 1}), target);
  parent->transform().setLocalEulerAngles({0, 90, 0});  // its middle now at (12, 3, -5)
  EXPECT_EQ(hitObject({20, 3, -5}, {-1, 0, 0}), target);
  EXPECT_EQ(hitObject({12, 3, -5}, {-1, 0, 0}), nullptr);  // from inside it
  target->getComponent<BoxCollider>()->setSize(Vec3(0.5f));
  hit = Physics::raycast({20, 3, -5}, {-1, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7.5f, 1e-4f);
}

TEST_F(ScenePhysics, CollidersGoWithTheirObjectAndTakeItsLayer) {
  Object* front = box("Front", {0, 0, 5});
  Object* back = box("Back", {0, 0, 10});
  Object* trigger = box("Trigger", {0, 0, 15});
  trigger->getComponent<BoxCollider>()->setTrigger(true);

  EXPECT_EQ(hitObject({0, 0, 0}, {0, 0, 1}), front);
  front->setActive(false);
  EXPECT_EQ(hitObject({0, 0, 0}, {0, 0, 1}), back);
  front->setActive(true);
  EXPECT_EQ(hitObject({0, 0, 0}, {0, 0, 1}), front);
  front->getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(hitObject({0, 0, 0}, {0, 0, 1}), back);

  back->setLayer(6);
  EXPECT_EQ(hitObject({0, 0, 0}, {0, 0, 1}, 1), trigger);  // rays hit triggers
  EXPECT_EQ(hitObject({0, 0, 0}, {0, 0, 1}, 1u << 6), back);
  back->setLayer(Physics::kIgnoreRaycastLayer);
  EXPECT_EQ(hitObject({0, 0, 0}, {0, 0, 1}), trigger);
  EXPECT_EQ(Physics::raycastAll({0, 0, 0}, {0, 0, 1}, kUnbounded, kAllLayers).size(), 2u);

  destroy(trigger);
  EXPECT_EQ(hitObject({0, 0, 0}, {0, 0, 1}), trigger);  // until the end of the frame
  runtime.frame(0.02);
  EXPECT_EQ(hitObject({0, 0, 0}, {0, 0, 1}), nullptr);
}

TEST_F(ScenePhysics, TemplatesDeclareColliderAndBodyFields) {
  write("parts.lua", R"(
    return { name = "Parts", children = {
      { name = "Box", position = {0, 0, 5}, components = {
          { type = "BoxCollider", size = {2, 2, 2}, center = {0, 0, 1}, isTrigger = true } } },
      { name = "Ball", position = {3, 0, 5}, components = {
          { type = "SphereCollider", radius = 0.25 },
          { type = "Rigidbody", mass = 2, drag = 0.5, useGravity = false,
            constraints = { freezePositionX = true, freezeRotationZ = true } } } },
      { name = "Pill", position = {6, 0, 5}, components = {
          { type = "CapsuleCollider", radius = 0.5, height = 3, direction = 2 } } },
      { name = "Gem", position = {9, 0, 5}, components = {
          { type = "MeshCollider", points = { {-1, -1, 0}, {1, -1, 0}, {0, 1, 0}, {0, 0, -1} } } } },
    } })");
  Object* parts = instantiate(runtime, "parts");
  ASSERT_NE(parts, nullptr);
  auto* rb = parts->find("Ball")->getComponent<Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->mass(), 2);
  EXPECT_FALSE(rb->useGravity());
  EXPECT_TRUE(rb->constraints().freezePositionX);
  EXPECT_TRUE(rb->constraints().freezeRotationZ);
  EXPECT_FALSE(rb->constraints().freezePositionY);

  struct Case {
    const char* name;
    float x, distance;
  };
  for (Case c :
       {Case{"Box", 0, 5}, Case{"Ball", 3, 4.75f}, Case{"Pill", 6, 3.5f}, Case{"Gem", 9, 4}}) {
    SCOPED_TRACE(c.name);
    auto hit = Physics::raycast({c.x, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object(), parts->find(c.name));
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
  }
}

TEST_F(ScenePhysics, TriggersCallBothObjectsEnterStayAndExit) {
  Object* slot = box("Slot", {0, 0, 0}, Vec3(2));
  slot->getComponent<BoxCollider>()->setTrigger(true);
  slot->addComponent<TriggerProbe>()->tag = "slot";
  Object* item = box("Item", {5, 0, 0}, Vec3(0.5f));
  item->addComponent<TriggerProbe>()->tag = "item";

  EXPECT_EQ(step(), Lines{});
  item->transform().setPosition({0.5f, 0, 0});
  EXPECT_EQ(step(),
            (Lines{"slot.enter Item", "item.enter Slot", "slot.stay Item", "item.stay Slot"}));
  EXPECT_EQ(step(), (Lines{"slot.stay Item", "item.stay Slot"}));

  item->setActive(false);  // hidden: no exit
  EXPECT_EQ(step(), Lines{});
  item->setActive(true);  // shown again: enters again
  EXPECT_EQ(step(),
            (Lines{"slot.enter Item", "item.enter Slot", "slot.stay Item", "item.stay Slot"}));
  slot->getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(step(), Lines{});
  slot->getComponent<BoxCollider>()->setEnabled(true);
  EXPECT_EQ(step().front(), "slot.enter Item");

  item->transform().setPosition({5, 0, 0});
  EXPECT_EQ(step(), (Lines{"slot.exit Item", "item.exit Slot"}));
  EXPECT_EQ(step(), Lines{});
}

// A carrier's slots take what enters them, re-parenting it from inside the call; the carrier
// then turns and takes it on to the next slot.
TEST_F(ScenePhysics, ATriggerCallMayReparentWhatEntered) {
  Object* carrier = Object::create(runtime, "Carrier");
  Object* holderA = Object::create(runtime, "HolderA");
  Object* holderB = Object::create(runtime, "HolderB");
  auto makeSlot = [&](const char* name, Vec3 at, Object* holder) {
    Object* s = box(name, at, Vec3(1));
    s->getComponent<BoxCollider>()->setTrigger(true);
    auto* probe = s->addComponent<TriggerProbe>();
    probe->tag = name;
    probe->onEnter = [holder](Collider& other) { other.object().setParent(holder); };
  };
  makeSlot("A", {0, 0, 3}, holderA);
  makeSlot("B", {3, 0, 0}, holderB);
  Object* item = box("Item", {0, 0, 3}, Vec3(0.3f), carrier);

  EXPECT_EQ(step(), (Lines{"A.enter Item", "A.stay Item"}));
  EXPECT_EQ(item->parent(), holderA);
  EXPECT_EQ(step(), (Lines{"A.stay Item"}));  // where it was: no exit, no new enter

  item->setParent(carrier);  // the lever hands it to the carrier, which turns a quarter
  for (int i = 1; i <= 5; ++i) {
    carrier->transform().setLocalEulerAngles({0, 18.0f * i, 0});
    step();
  }
  EXPECT_EQ(item->parent(), holderB);
  EXPECT_NEAR(glm::distance(item->transform().position(), Vec3(3, 0, 0)), 0, 1e-4f);
  EXPECT_EQ(step(), (Lines{"B.stay Item"}));
}

TEST_F(ScenePhysics, AHiddenObjectGetsNoMoreCallsThatStep) {
  Object* slot = box("Slot", {0, 0, 0}, Vec3(2));
  slot->getComponent<BoxCollider>()->setTrigger(true);
  auto* probe = slot->addComponent<TriggerProbe>();
  probe->tag = "slot";
  probe->onEnter = [](Collider& other) { other.object().setActive(false); };
  Object* item = box("Item", {0, 0, 0}, Vec3(0.5f));
  item->addComponent<TriggerProbe>()->tag = "item";
  EXPECT_EQ(step(), Lines{"slot.enter Item"});
  EXPECT_EQ(step(), Lines{});
  probe->onEnter = nullptr;
  item->setActive(true);
  EXPECT_EQ(step().front(), "slot.enter Item");
}

namespace {

// A ball in a lane of a glass case, in a room that turns about the world's vertical axis as a
// room turns to its other half: 180 degrees in half a second, fast at first, at 60 frames a
// second. The lane runs along the case's x, closed on both sides and at both ends, its floor
// tilted so the ball rolls.
struct Lane {
  static constexpr float kRadius = 0.2f;
  Runtime runtime;
  Object* room;
  Object* glassCase;
  Object* ball;

  Lane(float startX, float tilt, Constraints constraints, bool ballInCase) {
    room = Object::create(runtime, "Room");
    glassCase = Object::create(runtime, "Case", room);
    glassCase->transform().setLocalPosition({0, 4, 9});
    Object* lane = Object::create(runtime, "Lane", glassCase);
    lane->transform().setLocalEulerAngles({0, 0, tilt});
    wall(lane, {6, 0.1f, 0.9f}, {0, -0.3f, 0});
    wall(lane, {6, 0.6f, 0.1f}, {0, 0, 0.45f});
    wall(lane, {6, 0.6f, 0.1f}, {0, 0, -0.45f});
    wall(lane, {0.1f, 0.6f, 0.9f}, {3.05f, 0, 0});
    wall(lane, {0.1f, 0.6f, 0.9f}, {-3.05f, 0, 0});
    ball = Object::create(runtime, "Ball", ballInCase ? glassCase : nullptr);
    ball->transform().setPosition(glassCase->transform().transformPoint({startX, 0, 0}));
    ball->addComponent<SphereCollider>()->setRadius(kRadius);
    ball->addComponent<Rigidbody>()->setConstraints(constraints);
  }
  void wall(Object* lane, Vec3 size, Vec3 at) {
    Object* w = Object::create(runtime, "Wall", lane);
    w->transform().setLocalPosition(at);
    w->addComponent<BoxCollider>()->setSize(size);
  }
  bool inLane() const {
    Vec3 p = glassCase->transform().inverseTransformPoint(ball->transform().position());
    return std::abs(p.z) < 0.4f - kRadius + 0.03f && p.y > -0.3f && p.y < 0.3f && std::abs(p.x) < 3;
  }
  // Settles, turns, rests; false as soon as the ball is seen out of its lane.
  bool run(float turn) {
    for (int f = 0; f < 150; ++f) {
      double u = std::clamp((f / 60.0 - 0.5) / 0.5, 0.0, 1.0);
      float angle = turn * float(std::sqrt(1 - (u - 1) * (u - 1)));  // out-circular
      room->transform().setLocalEulerAngles({0, angle, 0});
      runtime.frame(1.0 / 60);
      if (!inLane()) return false;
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

TEST(BallMaze, BallStaysInItsLaneWhileTheRoomTurns) {
  std::vector<LaneCase> cases = laneCases();
  ASSERT_EQ(cases.size(), 40u);
  for (const LaneCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x " << c.startX << " tilt " << c.tilt << " turn "
                                      << c.turn << " frozen x " << c.constraints.freezePositionX);
    Lane lane(c.startX, c.tilt, c.constraints, true);
    EXPECT_TRUE(lane.run(c.turn));
  }
}

// The same lanes with the ball outside the case, so simulated in world space, lose it: the turn
// above is hard enough to matter.
TEST(BallMaze, AWorldSpaceBallIsThrownOut) {
  int lost = 0;
  for (const LaneCase& c : laneCases()) {
    Lane lane(c.startX, c.tilt, c.constraints, false);
    lost += lane.run(c.turn) ? 0 : 1;
  }
  EXPECT_GT(lost, 20);
}

TEST(BallMaze, RunsTheSameEveryTime) {
  auto finalPose = [] {
    Lane lane(1, 4, {}, true);
    lane.run(180);
    Transform& t = lane.ball->transform();
    return std::pair{t.localPosition(), t.localRotation()};
  };
  auto a = finalPose(), b = finalPose();
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  EXPECT_GT(std::abs(a.first.x - 1), 0.5f);  // it did roll
}

TEST(BallMaze, FrozenAxisHoldsTheBallUntilReleasedAndCodeMayPlaceIt) {
  Lane lane(0, 8, {}, true);
  auto* rb = lane.ball->getComponent<Rigidbody>();
  Constraints frozen;
  frozen.freezePositionX = true;
  rb->setConstraints(frozen);
  lane.room->transform().setLocalEulerAngles({0, 180, 0});  // world x runs along the lane
  for (int i = 0; i < 60; ++i)
    lane.runtime.frame(1.0 / 60);
  Vec3 held = lane.ball->transform().localPosition();
  EXPECT_NEAR(held.x, 0, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-4f);

  rb->setConstraints({});  // zoomed in: it may roll
  for (int i = 0; i < 60; ++i)
    lane.runtime.frame(1.0 / 60);
  EXPECT_LT(lane.ball->transform().localPosition().x, -0.3f);  // downhill

  lane.ball->transform().setLocalPosition({2, 0, 0});  // put back by code
  lane.runtime.frame(1.0 / 60);
  EXPECT_NEAR(lane.ball->transform().localPosition().x, 2, 0.05f);
  EXPECT_TRUE(lane.inLane());

  lane.ball->setActive(false);  // hidden and shown, it starts again at rest
  lane.ball->setActive(true);
  EXPECT_EQ(rb->velocity(), Vec3(0));
}

// A ring of wall segments with one spoke turns in the maze's plane, slowly and then fast: the
// spoke lifts the ball, lets it fall round the ring, comes up under it again and carries it;
// neither lets it through.
TEST(BallMaze, ATurningRingCarriesTheBallRoundInsideIt) {
  Runtime runtime;
  Object* glassCase = Object::create(runtime, "Case");
  glassCase->transform().setPosition({0, 4, 9});
  auto plate = [&](float z) {
    Object* p = Object::create(runtime, "Glass", glassCase);
    p->transform().setLocalPosition({0, 0, z});
    p->addComponent<BoxCollider>()->setSize({3, 3, 0.1f});
  };
  plate(0.3f);
  plate(-0.3f);
  Object* ring = Object::create(runtime, "Ring", glassCase);
  for (int i = 0; i < 24; ++i) {
    Object* segment = Object::create(runtime, "Segment", ring);
    segment->transform().setLocalEulerAngles({0, 0, i * 15.0f});
    segment->transform().setLocalPosition(segment->transform().localRotation() * Vec3(1, 0, 0));
    segment->addComponent<BoxCollider>()->setSize({0.1f, 0.3f, 0.5f});
  }
  Object* spoke = Object::create(runtime, "Spoke", ring);
  spoke->transform().setLocalPosition({0.55f, 0, 0});
  spoke->addComponent<BoxCollider>()->setSize({0.9f, 0.1f, 0.5f});
  Object* ball = Object::create(runtime, "Ball", glassCase);
  ball->transform().setLocalPosition({0.6f, 0.3f, 0});  // resting on the spoke
  ball->addComponent<SphereCollider>()->setRadius(0.15f);
  ball->addComponent<Rigidbody>();

  float highest = -1;
  for (int f = 0; f < 90; ++f) {  // 6 degrees a frame, a quarter and a half turn
    ring->transform().setLocalEulerAngles({0, 0, f < 40 ? f * 1.5f : 60 + (f - 40) * 6.0f});
    runtime.frame(1.0 / 60);
    Vec3 p = ball->transform().localPosition();
    ASSERT_LT(glm::length(Vec2(p)), 0.95f - 0.15f + 0.02f) << "frame " << f;
    ASSERT_LT(std::abs(p.z), 0.25f - 0.15f + 0.02f) << "frame " << f;
    highest = std::max(highest, p.y);
  }
  EXPECT_GT(highest, 0.5f);
  // It rides on top of the spoke that came up from under it.
  Vec3 onSpoke = ring->transform().inverseTransformPoint(ball->transform().position());
  EXPECT_GT(onSpoke.y, 0.05f + 0.15f - 0.02f);
  EXPECT_GT(onSpoke.x, 0.1f);
}
