/*
 * Builds small physics worlds and checks what rays and overlap queries report, without stepping
 * the simulation. Colliders go in through one helper, which places them mostly along the z axis,
 * so that expected distances can be worked out from a centre and a half size. A table of shapes
 * runs through the same pair of rays, one from outside and one from inside. Other cases cover
 * masks, distance limits, changes made between queries, and shapes that come close without
 * touching.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics/physics_world.h"

using namespace hf;

namespace {

Quat yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
}

ColliderId add(PhysicsWorld& w, Shape shape, Vec3 at, int layer = 0, bool trigger = false,
               Quat rotation = Quat(1, 0, 0, 0)) {
  ColliderSettings s;
  s.shape = std::move(shape);
  s.pose = {at, rotation};
  s.layer = layer;
  s.trigger = trigger;
  // The id encodes z so that colliders at different depths differ: z = 10 gives 1100, z = -30
  // gives 700. Casting through a signed type first matters, since converting a negative float
  // straight to unsigned is undefined.
  s.userId = std::uint64_t(std::int64_t(at.z * 10) + 1000);
  return w.addCollider(s);
}

struct ShapeCase {
  std::string name;
  Shape shape;
  Quat rotation;
  float frontDepth;  // how far in front of its centre the surface meets the ray
};

// Box sizes are half extents and a capsule's height includes its caps. So the capsule of height 3
// along z meets the ray at 1.5, and the box turned by 45 degrees meets it with an edge at sqrt(2).
std::vector<ShapeCase> shapeCases() {
  std::vector<Vec3> cube;
  // The three low bits of i choose the signs of x, y and z: i = 5 gives (1, -1, 1).
  for (int i = 0; i < 8; ++i)
    cube.push_back({i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1});
  cube.push_back({0, 0, 0});  // inner points do not change the hull
  return {
      {"box", Shape::box({1, 2, 1}), Quat(1, 0, 0, 0), 1},
      {"turned box", Shape::box({1, 1, 1}), yaw(45), std::sqrt(2.0f)},
      {"sphere", Shape::sphere(1.5f), Quat(1, 0, 0, 0), 1.5f},
      {"capsule along z", Shape::capsule(0.5f, 3, 2), Quat(1, 0, 0, 0), 1.5f},
      {"capsule along y", Shape::capsule(0.5f, 3, 1), Quat(1, 0, 0, 0), 0.5f},
      {"hull", Shape::convexHull(cube), Quat(1, 0, 0, 0), 1},
      {"compound",
       Shape::compound(
           {{Shape::box({0.5f, 0.5f, 0.5f}), {0, 0, -1}}, {Shape::sphere(0.5f), {0, 0, 1}}}),
       Quat(1, 0, 0, 0), 1.5f},
  };
}

}  // namespace

TEST(Raycast, HitsEachShapeAtItsSurfaceAndNeverFromInside) {
  for (const ShapeCase& c : shapeCases()) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    ColliderId target = add(w, c.shape, {0, 0, 0}, 0, false, c.rotation);
    ColliderId wall = add(w, Shape::box({5, 5, 0.5f}), {0, 0, 10});

    // The direction has length 2 on purpose: distance must still come back in world units, 9 for
    // the plain box and not 4.5.
    auto hit = w.raycast({0, 0, -10}, {0, 0, 2});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, target);
    EXPECT_EQ(hit->userId, w.userId(target));
    EXPECT_NEAR(hit->distance, 10 - c.frontDepth, 1e-4f);
    EXPECT_NEAR(hit->point.z, -c.frontDepth, 1e-4f);
    // The bound is loose for the turned box, where the ray meets an edge and either adjoining
    // face, with normal z of about -0.707, is acceptable.
    EXPECT_LT(hit->normal.z, -0.7f);
    EXPECT_NEAR(glm::length(hit->normal), 1, 1e-4f);

    // From inside the shape the ray passes out through it to the wall.
    hit = w.raycast({0, 0, c.frontDepth - 0.1f}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    // The wall's near face is at 10 - 0.5 = 9.5. For the plain box the ray starts at z = 0.9,
    // leaving 8.6.
    EXPECT_NEAR(hit->distance, 9.5f - (c.frontDepth - 0.1f), 2e-3f);
  }
}

TEST(Raycast, TakesTheNearestWithinMaskAndDistance) {
  PhysicsWorld w;
  ColliderId nearBox = add(w, Shape::box({1, 1, 0.1f}), {0, 0, 5}, 3);
  ColliderId trigger = add(w, Shape::box({1, 1, 0.1f}), {0, 0, 10}, 0, true);
  ColliderId farBox = add(w, Shape::box({1, 1, 0.1f}), {0, 0, 20}, 31);
  add(w, Shape::box({1, 1, 0.1f}), {3, 0, 7});  // beside the ray

  struct Case {
    const char* name;
    float maxDistance;
    LayerMask mask;
    ColliderId expected;
  };
  // The near box's front face is at 5 - 0.1 = 4.9, which is why 4.8 misses and 4.95 hits.
  const Case cases[] = {
      {"everything", kUnbounded, kAllLayers, nearBox},
      {"near layer masked out", kUnbounded, ~(1u << 3), trigger},
      {"only the last layer", kUnbounded, 1u << 31, farBox},
      {"too short for any", 4.8f, kAllLayers, kNoCollider},
      {"just reaches the near one", 4.95f, kAllLayers, nearBox},
      {"short and masked", 15, 1u << 31, kNoCollider},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = w.raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask);
    EXPECT_EQ(hit ? hit->collider : kNoCollider, c.expected);
  }

  // Hits must come back nearest first, with the trigger included.
  std::vector<RayHit> all = w.raycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, nearBox);
  EXPECT_EQ(all[1].collider, trigger);
  EXPECT_EQ(all[2].collider, farBox);
  EXPECT_NEAR(all[2].distance, 19.9f, 2e-3f);
  EXPECT_TRUE(w.raycastAll({0, 0, 0}, {0, 0, 1}, 11, 1u << 31).empty());
  // A direction of zero length counts as a miss.
  EXPECT_FALSE(w.raycast({0, 0, 0}, {0, 0, 0}));
}

TEST(Raycast, SeesPosesShapesAndSwitchesAtOnce) {
  PhysicsWorld w;
  ColliderId box = add(w, Shape::box({1, 1, 1}), {0, 0, 5});
  ASSERT_TRUE(w.raycast({0, 0, 0}, {0, 0, 1}));

  w.setPose(box, {{0, 10, 5}, Quat(1, 0, 0, 0)});  // moved this frame, no step since
  EXPECT_FALSE(w.raycast({0, 0, 0}, {0, 0, 1}));
  auto hit = w.raycast({0, 10, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  // The front face is at 5 - 1 = 4; the deeper shape set next brings it to 5 - 3 = 2.
  EXPECT_NEAR(hit->distance, 4, 2e-3f);

  w.setShape(box, Shape::box({1, 1, 3}));
  hit = w.raycast({0, 10, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 2, 2e-3f);

  w.setEnabled(box, false);
  EXPECT_FALSE(w.raycast({0, 10, 0}, {0, 0, 1}));
  w.setEnabled(box, true);
  EXPECT_TRUE(w.raycast({0, 10, 0}, {0, 0, 1}));
  w.setLayer(box, 4);
  // Mask 1 selects layer 0 alone, which the box has just left.
  EXPECT_FALSE(w.raycast({0, 10, 0}, {0, 0, 1}, kUnbounded, 1));
  EXPECT_TRUE(w.raycast({0, 10, 0}, {0, 0, 1}, kUnbounded, 1u << 4));
  w.removeCollider(box);
  EXPECT_FALSE(w.raycast({0, 10, 0}, {0, 0, 1}));
}

// An unbounded ray must not lose accuracy to its huge length, hence the tight tolerance. The first
// ray travels from -100 to the face at -30.5, which is 69.5.
TEST(Raycast, KeepsItsPrecisionWhenUnbounded) {
  PhysicsWorld w;
  add(w, Shape::box({0.5f, 0.5f, 0.5f}), {0, 0, 30});
  add(w, Shape::box({0.5f, 0.5f, 0.5f}), {0, 0, -30});
  auto hit = w.raycast({0, 0, -100}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 69.5f, 1e-3f);
  hit = w.raycast({0, 0, 0}, {0, 0, 1}, kUnbounded);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, 29.5f, 1e-3f);
}

TEST(Overlap, FindsOnlyShapesThatInterpenetrate) {
  PhysicsWorld w;
  // Turned by 45 degrees, the box reaches 1.41 along x and z, but its faces stay 1 from the
  // centre. The point (1.2, 1.2) lies about 1.7 out along a face normal, beyond the sphere's 0.1
  // radius.
  ColliderId turned = add(w, Shape::box({1, 1, 1}), {0, 0, 0}, 0, false, yaw(45));
  ColliderId trigger = add(w, Shape::sphere(1), {5, 0, 0}, 2, true);
  // Inside the turned box's bounding box but outside the box itself.
  EXPECT_TRUE(w.overlap(Shape::sphere(0.1f), {{1.2f, 0, 1.2f}, Quat(1, 0, 0, 0)}).empty());
  EXPECT_EQ(w.overlap(Shape::sphere(0.1f), {{0.5f, 0, 0.5f}, Quat(1, 0, 0, 0)}),
            std::vector<ColliderId>{turned});
  // Spans x from -0.5 to 5.5, so it cuts into both the turned box and the trigger sphere, which
  // begins at x = 4. The comparison of vectors also fixes the order of the results.
  Pose across{{2.5f, 0, 0}, Quat(1, 0, 0, 0)};
  EXPECT_EQ(w.overlap(Shape::box({3, 0.5f, 0.5f}), across),
            (std::vector<ColliderId>{turned, trigger}));
  EXPECT_EQ(w.overlap(Shape::box({3, 0.5f, 0.5f}), across, kAllLayers, false),
            std::vector<ColliderId>{turned});
  EXPECT_EQ(w.overlap(Shape::box({3, 0.5f, 0.5f}), across, 1u << 2),
            std::vector<ColliderId>{trigger});
}
