/*
 * Steps small physics worlds and compares the trigger events of each step, flattened to text, with
 * an expected string. Collider ids count up from 1 in the order of the add calls, so the numbers
 * in those strings change if the calls are reordered. A world remembers which pairs overlapped at
 * its last step, so the expected text also depends on the steps before it; each test, and each
 * table case, therefore builds a new world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics/physics_world.h"

using namespace hf;

namespace {

Quat yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
}

ColliderId add(PhysicsWorld& w, Shape shape, Vec3 at, bool trigger = false, int layer = 0,
               Quat rotation = Quat(1, 0, 0, 0)) {
  ColliderSettings s;
  s.shape = std::move(shape);
  s.pose = {at, rotation};
  s.trigger = trigger;
  s.layer = layer;
  return w.addCollider(s);
}

void move(PhysicsWorld& w, ColliderId id, Vec3 to) {
  // Sets the pose outright and resets the rotation to identity, so a turned collider would lose
  // its turn here.
  w.setPose(id, {to, Quat(1, 0, 0, 0)});
}

// One step's events as text, "enter 1 2" for an enter of collider 2 into trigger 1.
std::string steps(PhysicsWorld& w) {
  std::string text;
  // Each call advances the world, so two calls in a row test two successive steps.
  for (const TriggerEvent& e : w.step()) {
    // Indexed by the event kind's integer value, so the order here must match the enum's.
    static const char* names[] = {"enter", "stay", "exit"};
    if (!text.empty()) text += ", ";
    // The parentheses make a std::string first; without them two char pointers would be added,
    // which does not compile.
    text += names[int(e.kind)] + (" " + std::to_string(e.trigger)) + " " + std::to_string(e.other);
  }
  return text;
}

}  // namespace

TEST(Trigger, EntersStaysAndExitsInOrder) {
  PhysicsWorld w;
  ColliderId slotA = add(w, Shape::box({1, 1, 1}), {0, 0, 0}, true);
  ColliderId slotB = add(w, Shape::box({1, 1, 1}), {2, 0, 0}, true);
  ColliderId ball = add(w, Shape::sphere(0.4f), {-5, 0, 0});
  ASSERT_EQ(slotA, 1u);
  ASSERT_EQ(slotB, 2u);
  ASSERT_EQ(ball, 3u);

  EXPECT_EQ(steps(w), "");
  move(w, ball, {0, 0, 0});
  EXPECT_EQ(steps(w), "enter 1 3, stay 1 3");
  EXPECT_EQ(steps(w), "stay 1 3");
  // Box sizes are half extents: the slots span x -1 to 1 and 1 to 3, and the ball spans 0.6 to
  // 1.4.
  move(w, ball, {1, 0, 0});  // in both at once
  EXPECT_EQ(steps(w), "stay 1 3, enter 2 3, stay 2 3");
  move(w, ball, {2, 0, 0});
  EXPECT_EQ(steps(w), "exit 1 3, stay 2 3");
  move(w, ball, {10, 0, 0});
  EXPECT_EQ(steps(w), "exit 2 3");
  EXPECT_EQ(steps(w), "");
}

TEST(Trigger, HidingSendsNoExitAndShowingEntersAgain) {
  PhysicsWorld w;
  ColliderId slot = add(w, Shape::box({1, 1, 1}), {0, 0, 0}, true);
  ColliderId item = add(w, Shape::box({0.2f, 0.2f, 0.2f}), {0, 0, 0});
  EXPECT_EQ(steps(w), "enter 1 2, stay 1 2");

  w.setEnabled(item, false);
  EXPECT_EQ(steps(w), "");
  w.setEnabled(item, true);
  EXPECT_EQ(steps(w), "enter 1 2, stay 1 2");

  w.setEnabled(slot, false);  // the trigger's own side hidden
  EXPECT_EQ(steps(w), "");
  w.setEnabled(slot, true);
  EXPECT_EQ(steps(w), "enter 1 2, stay 1 2");

  // Hidden and shown between two steps still counts as shown again.
  w.setEnabled(item, false);
  w.setEnabled(item, true);
  EXPECT_EQ(steps(w), "enter 1 2, stay 1 2");

  // The item was inside at the last step, yet removal, like hiding, yields no exit.
  w.removeCollider(item);
  EXPECT_EQ(steps(w), "");
}

// Only true interpenetration counts: the boxes around these shapes overlap, the shapes do not,
// and shapes wholly inside the trigger do count.
TEST(Trigger, CountsOnlyShapesThatInterpenetrate) {
  std::vector<Vec3> cube;
  // Bits 0, 1 and 2 of i pick the signs of x, y and z: i = 5 gives (1, -1, 1).
  for (int i = 0; i < 8; ++i)
    cube.push_back({i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1});
  struct Case {
    const char* name;
    Shape trigger;
    Quat turn;
    Shape other;
    Vec3 at;
    bool inside;
  };
  // The near misses are worked out by distance. The turned box's face lies 1 from the centre along
  // the diagonal, while the sphere's nearest point is at 1.56 - 0.2 = 1.36. The two spheres are
  // 1.41 apart with radii summing to 1.3. Against the hull's face at x = 1, the box starts at 1.02
  // in one case and 0.95 in the next.
  const Case cases[] = {
      {"sphere by a turned box's corner",
       Shape::box({1, 1, 1}),
       yaw(45),
       Shape::sphere(0.2f),
       {1.1f, 0, 1.1f},
       false},
      {"sphere by a sphere, boxes crossing",
       Shape::sphere(1),
       Quat(1, 0, 0, 0),
       Shape::sphere(0.3f),
       {1, 1, 0},
       false},
      {"box a hair from a hull",
       Shape::convexHull(cube),
       Quat(1, 0, 0, 0),
       Shape::box({0.5f, 0.5f, 0.5f}),
       {1.52f, 0, 0},
       false},
      {"box just into a hull",
       Shape::convexHull(cube),
       Quat(1, 0, 0, 0),
       Shape::box({0.5f, 0.5f, 0.5f}),
       {1.45f, 0, 0},
       true},
      {"small box deep in a big box",
       Shape::box({2, 2, 2}),
       Quat(1, 0, 0, 0),
       Shape::box({0.1f, 0.1f, 0.1f}),
       {0.3f, 0, 0},
       true},
      {"sphere deep in a hull",
       Shape::convexHull(cube),
       yaw(30),
       Shape::sphere(0.1f),
       {0, 0.2f, 0},
       true},
      {"capsule across a compound's part",
       Shape::compound({{Shape::box({1, 1, 1}), {4, 0, 0}}}),
       Quat(1, 0, 0, 0),
       Shape::capsule(0.2f, 2, 0),
       {2.5f, 0, 0},
       true},
      {"capsule in a compound's gap",
       Shape::compound({{Shape::box({1, 1, 1}), {4, 0, 0}}, {Shape::box({1, 1, 1}), {-4, 0, 0}}}),
       Quat(1, 0, 0, 0),
       Shape::capsule(0.2f, 2, 0),
       {0, 0, 0},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    add(w, c.trigger, {0, 0, 0}, true, 0, c.turn);
    add(w, c.other, c.at);
    EXPECT_EQ(steps(w), c.inside ? "enter 1 2, stay 1 2" : "");
  }
}

TEST(Trigger, IgnoresOtherTriggersAndLayersThatDoNotInteract) {
  PhysicsWorld w;
  add(w, Shape::box({1, 1, 1}), {0, 0, 0}, true, 0);
  add(w, Shape::box({1, 1, 1}), {0.5f, 0, 0}, true, 0);  // a neighbouring slot
  add(w, Shape::sphere(0.3f), {0, 0, 0}, false, 5);
  EXPECT_EQ(steps(w), "enter 1 3, stay 1 3, enter 2 3, stay 2 3");
  // Unlike hiding, cutting the layers' interaction does report exits for pairs that were inside.
  w.setLayersInteract(0, 5, false);
  EXPECT_EQ(steps(w), "exit 1 3, exit 2 3");
  // Asked with the layers swapped, to show that the setting is symmetric.
  EXPECT_FALSE(w.layersInteract(5, 0));
}

TEST(Trigger, BodyFallingThroughASlotEntersAndLeaves) {
  PhysicsWorld w;
  add(w, Shape::box({1, 0.25f, 1}), {0, -2, 0}, true);
  ColliderId ball = add(w, Shape::sphere(0.2f), {0, 0, 0});
  // A body with default settings lets the ball fall; it touches the slot while its centre is
  // between y = -1.55 and -2.45.
  w.setBody(ball, {});
  std::vector<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string text = steps(w);
    // Empty steps and repeats are dropped, so the result doesn't depend on how many steps the
    // crossing takes, provided at least one is a plain stay.
    if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"enter 1 2, stay 1 2", "stay 1 2", "exit 1 2"}));
}
