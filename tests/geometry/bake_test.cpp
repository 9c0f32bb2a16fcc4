/*
 * Bakes a small scene and checks the colours left on its vertices: alpha drops where surfaces
 * close in, and red, green and blue pick up light bounced from neighbours. Each test builds a
 * Corner, passes its meshes to bake by pointer and reads the results from that same Corner. Open
 * or untouched vertices are expected to be plain white with alpha 1.
 */
#include "render/geometry/bake.h"
#include "render/geometry/box.h"
#include "render/geometry/lathe.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

using namespace hf;
using namespace hf::geometry;

namespace {

// A floor 12 across with one red wall along its -x edge; a ball and a post stand on it.
struct Corner {
  MeshData floor = roundedBox({.size = {12, 0.4f, 12}, .bevel = 0.07f, .maxEdge = 0.55f});
  MeshData wall = roundedBox({.size = {0.4f, 6, 12}, .bevel = 0.07f, .maxEdge = 0.55f});
  MeshData ball = sphere(0.5f);
  Corner() {
    // The shifts make the parts meet: the floor's top lies at y = 0, the wall's inner face at x =
    // -6.2 + 0.2 = -6, and the ball touches the floor at (2, 0, 2).
    transform(floor, glm::translate(Mat4(1), Vec3(0, -0.2f, 0)));
    transform(wall, glm::translate(Mat4(1), Vec3(-6.2f, 3, 0)));
    transform(ball, glm::translate(Mat4(1), Vec3(2, 0.5f, 2)));
  }
  // The entries point into this Corner, so it must outlive them. Tests rely on the order: 0 is the
  // floor, 1 the wall.
  std::vector<BakeMesh> meshes() {
    return {{&floor, Vec3(0.6f, 0.5f, 0.4f)}, {&wall, Vec3(0.8f, 0.1f, 0.1f)}, {&ball, Vec3(0.5f)}};
  }
  // The colour of the top-facing floor vertex nearest `p`.
  Vec4 floorAt(Vec3 p) const {
    float best = 1e9f;
    Vec4 c(0);
    for (std::size_t v = 0; v < floor.vertexCount(); ++v) {
      // Skips the sides, the underside and the rounded edges, whose normals lean away from
      // straight up.
      if (floor.normals[v].y < 0.999f) continue;
      float d = glm::distance(floor.positions[v], p);
      if (d < best) best = d, c = floor.colors[v];
    }
    return c;
  }
};

TEST(Bake, InsideCornersAreDarkerAndTakeTheWallsColour) {
  Corner scene;
  auto meshes = scene.meshes();
  BakeStats stats = bake(meshes);
  EXPECT_EQ(stats.vertices,
            scene.floor.vertexCount() + scene.wall.vertexCount() + scene.ball.vertexCount());
  EXPECT_LT(stats.traced, stats.vertices);  // seams and edges share their work
  Vec4 corner = scene.floorAt({-5.9f, 0, 0});
  Vec4 open = scene.floorAt({5, 0, -5});
  Vec4 underBall = scene.floorAt({2, 0, 2});
  EXPECT_FLOAT_EQ(open.a, 1.0f);
  EXPECT_EQ(Vec3(open), Vec3(1));
  EXPECT_LT(corner.a, 0.8f);
  EXPECT_LT(underBall.a, corner.a);
  EXPECT_GT(corner.r, corner.g + 0.05f);  // red bounce from the wall
  EXPECT_GT(corner.r, 1.0f);
  // Up the wall, away from the floor, it opens again.
  Vec4 low(0), high(0);
  for (std::size_t v = 0; v < scene.wall.vertexCount(); ++v) {
    Vec3 p = scene.wall.positions[v];
    if (scene.wall.normals[v].x < 0.999f || std::fabs(p.z) > 0.3f) continue;
    if (p.y < 0.3f) low = scene.wall.colors[v];
    if (std::fabs(p.y - 5.5f) < 0.3f) high = scene.wall.colors[v];
  }
  EXPECT_LT(low.a, high.a - 0.2f);
}

TEST(Bake, SameResultOnEveryRunAndThreadCount) {
  Corner a, b;
  auto ma = a.meshes(), mb = b.meshes();
  bake(ma, {.threads = 1});
  bake(mb, {.threads = 8});
  EXPECT_EQ(a.floor.colors, b.floor.colors);
  EXPECT_EQ(a.wall.colors, b.wall.colors);
  EXPECT_EQ(a.ball.colors, b.ball.colors);
  // The second scene is baked over its own earlier result, so colours already present must not
  // feed into the new ones.
  bake(mb, {.threads = 3});
  EXPECT_EQ(a.floor.colors, b.floor.colors);
}

TEST(Bake, OnlyTheChosenVerticesChange) {
  Corner scene;
  std::uint32_t chosen = 0;
  for (std::uint32_t v = 0; v < scene.floor.vertexCount(); ++v) {
    if (scene.floor.normals[v].y > 0.999f &&
        glm::distance(scene.floor.positions[v], Vec3(-5.9f, 0, 0)) <
            glm::distance(scene.floor.positions[chosen], Vec3(-5.9f, 0, 0)))
      chosen = v;
  }
  auto meshes = scene.meshes();
  // A range is a first vertex and a count: with chosen = 10, vertices 10 and 11 may change. The
  // wall receives nothing but still shades the floor beside it.
  meshes[0].only = {{chosen, 2}};
  meshes[1].receive = false;
  bake(meshes);
  for (std::uint32_t v = 0; v < scene.floor.vertexCount(); ++v) {
    if (v == chosen || v == chosen + 1) continue;
    ASSERT_EQ(scene.floor.colors[v], Vec4(1)) << v;
  }
  for (Vec4 c : scene.wall.colors)
    ASSERT_EQ(c, Vec4(1));
  EXPECT_LT(scene.floor.colors[chosen].a, 0.8f);
}

}  // namespace
