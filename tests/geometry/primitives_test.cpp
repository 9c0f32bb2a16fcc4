/*
 * Builds shapes with the geometry functions and measures the meshes that come back: closure,
 * winding, normals, extents, edge lengths and cap areas. closedCases supplies a table of solids
 * that one test puts through the same set of checks, using closure for the edges and volume. The
 * other tests take one property at a time with their own inputs. Where curves are cut into flat
 * facets, the expected values carry a margin.
 */
#include "render/geometry/box.h"
#include "render/geometry/extrude.h"
#include "render/geometry/lathe.h"
#include "render/geometry/tessellation.h"
#include "render/geometry/tube.h"

#include "mesh_checks.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using namespace hf;
using namespace hf::geometry;

namespace {

// The mesh is built inside the test, after its name is put on the trace, so a failure there is
// reported under that name.
struct Case {
  std::string name;
  std::function<MeshData()> build;
  double volume;  // expected, or 0 when there is no simple formula
  bool convex;    // every normal points away from the bounds' centre
};

// A half disc standing on a base `lift` above y = 0, its straight edge first, as a fanlight's hub.
std::vector<Vec2> halfDisc(float radius, float lift) {
  std::vector<Vec2> points{{-radius, lift}, {radius, lift}};
  // Angles 0 and pi are left out because the two base corners already stand there; repeating them
  // would give edges of no length. The loop adds 15 points, 17 in all.
  for (int i = 1; i < 16; ++i) {
    float a = kPi * float(i) / 16;
    points.emplace_back(radius * std::cos(a), lift + radius * std::sin(a));
  }
  return points;
}

std::vector<Case> closedCases() {
  // The gear is made once here and its lambda captures it by value, since the lambda is called
  // after this function has returned.
  Outline gear = gearOutline({.teeth = 14, .radius = 1, .hole = 0.12f, .spokes = 5}, 0.01f);
  return {
      {"plain box", [] { return roundedBox({.size = {2, 1, 0.5f}}); }, 1.0, true},
      {"bevelled box", [] { return roundedBox({.size = {2, 1, 0.5f}, .bevel = 0.07f}); }, 0, true},
      {"cushion", [] { return roundedBox({.size = {1.2f, 0.5f, 1.2f}, .bevel = 0.45f}); }, 0, true},
      {"box square below and behind",
       [] {
         return roundedBox({.size = {3, 2, 1},
                            .bevel = 0.3f,
                            .sharpFaces = kBottomFace | kBackFace,
                            .maxEdge = 0.55f});
       },
       0, true},
      {"plain cylinder", [] { return cylinder(0.5f, 2, 0, 64); }, M_PI * 0.25 * 2, false},
      {"bevelled cylinder", [] { return cylinder(0.5f, 1, 0.1f); }, 0, true},
      {"sphere", [] { return sphere(1, 48); }, 4.0 / 3.0 * M_PI, true},
      {"ellipsoid", [] { return ellipsoid({1, 0.5f, 0.25f}, 48); }, 4.0 / 3.0 * M_PI * 0.125, true},
      {"capsule", [] { return capsule(0.5f, 3, 48); }, M_PI * 0.25 * 2 + 4.0 / 3.0 * M_PI * 0.125,
       true},
      {"torus", [] { return torus(1, 0.25f, 64, 0.001f); }, 2 * M_PI * M_PI * 0.0625, false},
      {"vase",
       [] {
         // The profile starts and ends at radius 0, so the turned surface closes on its axis at
         // the top and the bottom.
         return lathe(
             {.profile = bevelProfile(
                  {{0, 0}, {0.3f, 0}, {0.5f, 0.4f}, {0.2f, 1}, {0.25f, 1.2f}, {0, 1.2f}}, 0.05f)});
       },
       0, false},
      {"rounded slab",
       [] {
         return extrude(
             {.outline = {roundedRectOutline({2, 1}, 0.2f, 0.01f)}, .depth = 0.3f, .bevel = 0.07f});
       },
       0, true},
      {"plain plate", [] { return extrude({.outline = {{{0, 0}, {1, 0}, {1, 2}, {0, 2}}}}); }, 0.2,
       true},
      {"gear with spokes",
       [=] { return extrude({.outline = gear, .depth = 0.2f, .bevel = 0.035f}); }, 0, false},
      {"star",
       [] {
         return extrude(
             {.outline = {starOutline(5, 1, 0.45f, 0.05f, 0.01f)}, .depth = 0.2f, .bevel = 0.04f});
       },
       0, false},
      {"arch",
       [] {
         return extrude(
             {.outline = {archOutline(2, 3, 0.05f, 0.01f)}, .depth = 0.2f, .bevel = 0.05f});
       },
       0, false},
      {"half ring on its base",
       [] {
         // Both straight edges lie on y = 0, the hole's from -0.4 to 0.4 within the outer one's
         // from -0.6 to 0.6. The hole therefore touches the outline's border instead of lying
         // inside it.
         return extrude(
             {.outline = {halfDisc(0.6f, 0), {halfDisc(0.4f, 0)}}, .depth = 0.2f, .bevel = 0.04f});
       },
       0, false},
      {"ring tube",
       [] {
         // The four corners are listed once without repeating the first; the closed path and the
         // loop flag join the last back to the first, leaving no ends to cap.
         std::vector<Vec3> square = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
         return tube({.path = smoothPath(square, true), .radius = 0.1f, .loop = true});
       },
       0, false},
      {"bent rod, round ends",
       [] { return tube({.path = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, .radius = 0.1f}); },
       0, false},
      {"straight rod, flat ends",
       [] {
         // A round rod would hold pi * 0.25 * 2, about 1.571. Its 64 flat sides cut that to about
         // 1.568, which the factor 0.99 and the test's 2% margin take in.
         return tube(
             {.path = {{0, 0, 0}, {0, 2, 0}}, .radius = 0.5f, .ends = TubeEnd::flat, .sides = 64});
       },
       2 * M_PI * 0.25 * 0.99, false},
  };
}

TEST(Primitives, ClosedShapesAreWatertightAndFaceOutward) {
  for (const Case& c : closedCases()) {
    SCOPED_TRACE(c.name);
    MeshData mesh = c.build();
    ASSERT_GT(mesh.triangleCount(), 0u);
    // These sizes are asserted because the loops below index normals by vertex number.
    ASSERT_EQ(mesh.normals.size(), mesh.vertexCount());
    ASSERT_EQ(mesh.uvs.size(), mesh.vertexCount());
    ASSERT_EQ(mesh.colors.size(), mesh.vertexCount());
    test::Closure closed = test::closure(mesh);
    EXPECT_EQ(closed.openEdges, 0) << closed.describe();
    EXPECT_EQ(closed.twistedEdges, 0) << closed.describe();
    EXPECT_GT(closed.volume, 0) << closed.describe();
    // A volume of 0 in the table skips this comparison; the sign of the volume has been checked
    // already.
    if (c.volume > 0) EXPECT_NEAR(closed.volume, c.volume, 0.02 * c.volume);
    // Each vertex normal agrees with the faces around it.
    int disagreeing = 0;
    // A corner shared by faces at a hard edge needs a separate vertex for each face, or its one
    // normal must still lean toward all of them.
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
      std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], d = mesh.indices[t + 2];
      Vec3 n = faceNormal(mesh.positions[a], mesh.positions[b], mesh.positions[d]);
      for (std::uint32_t v : {a, b, d})
        disagreeing += glm::dot(n, mesh.normals[v]) <= 0;
    }
    EXPECT_EQ(disagreeing, 0);
    if (c.convex) {
      // This works only for convex shapes: on the inner side of a torus, a correct normal points
      // back toward the centre.
      Vec3 centre = bounds(mesh).centre();
      int inward = 0;
      for (std::size_t v = 0; v < mesh.vertexCount(); ++v)
        inward += glm::dot(mesh.normals[v], mesh.positions[v] - centre) <= 0;
      EXPECT_EQ(inward, 0);
    }
  }
}

// Fronts are counter-clockwise on screen through the engine's left-handed camera, which is what the
// renderer's default front face expects.
TEST(Primitives, FrontFacesRunCounterClockwiseOnScreen) {
  // Fixes the convention the rest depends on: right, then up, gives a normal toward -z, the side
  // the camera below looks from.
  EXPECT_EQ(faceNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), Vec3(0, 0, -1));
  MeshData box = roundedBox({.size = {1, 1, 1}, .bevel = 0.2f});
  Mat4 view = glm::lookAt(Vec3(0.7f, 1.1f, -4), Vec3(0), Vec3(0, 1, 0));
  Mat4 projection = glm::perspective(glm::radians(40.0f), 9.0f / 16.0f, 0.1f, 20.0f);
  // Must match the position given to lookAt, as the facing of each triangle is worked out from it.
  Vec3 eye(0.7f, 1.1f, -4);
  int wrong = 0, seen = 0;
  for (std::size_t t = 0; t < box.indices.size(); t += 3) {
    Vec2 screen[3];
    Vec3 world[3];
    for (int k = 0; k < 3; ++k) {
      world[k] = box.positions[box.indices[t + k]];
      Vec4 clip = projection * view * Vec4(world[k], 1);
      screen[k] = Vec2(clip) / clip.w;
    }
    Vec3 n = faceNormal(world[0], world[1], world[2]);
    float toward = glm::dot(n, eye - world[0]);
    // A triangle seen almost edge-on has an area near zero on screen, where rounding could decide
    // the sign.
    if (std::fabs(toward) < 1e-3f) continue;
    // Twice the signed area, positive for counter-clockwise with y up: (0,0), (1,0), (0,1) gives
    // 1.
    float area = (screen[1].x - screen[0].x) * (screen[2].y - screen[0].y) -
                 (screen[2].x - screen[0].x) * (screen[1].y - screen[0].y);
    ++seen;
    // Triangles facing away are tested as well: they must run clockwise.
    wrong += (area > 0) != (toward > 0);
  }
  // Keeps the test from passing on an empty mesh or with nearly every triangle skipped.
  EXPECT_GT(seen, 100);
  EXPECT_EQ(wrong, 0);
}

TEST(Primitives, BevelsKeepTheBoxExtents) {
  struct {
    Vec3 size;
    float bevel;
    unsigned sharp;
  } cases[] = {
      {{2, 1, 0.5f}, 0.07f, 0},
      {{0.7f, 0.7f, 0.2f}, 0.035f, 0},
      {{1, 1, 1}, 0.5f, 0},     // a sphere, in effect
      {{1, 0.4f, 3}, 0.3f, 0},  // clamped to fit the height
      {{3, 2, 1}, 0.3f, kBottomFace | kLeftFace},
      {{3, 2, 1}, 0.3f, kTopFace | kBottomFace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y << "x" << c.size.z << " bevel "
                                    << c.bevel << " sharp " << c.sharp);
    Bounds b = bounds(roundedBox({.size = c.size, .bevel = c.bevel, .sharpFaces = c.sharp}));
    for (int a = 0; a < 3; ++a) {
      // Boxes are centred on the origin, so a width of 2 runs from -1 to 1. A bevel cuts into the
      // box and must not move its faces, whether their edges are rounded or sharp.
      EXPECT_NEAR(b.min[a], -0.5f * c.size[a], 1e-6f);
      EXPECT_NEAR(b.max[a], 0.5f * c.size[a], 1e-6f);
    }
  }
}

TEST(Primitives, SubdividedFacesHaveNoLongEdges) {
  MeshData wall = roundedBox({.size = {13, 12, 0.4f}, .bevel = 0.07f, .maxEdge = 0.55f});
  std::vector<float> xs, ys;
  for (std::size_t v = 0; v < wall.vertexCount(); ++v) {
    // Exact comparison is meant: bevel vertices with tilted normals must not add their own
    // coordinates to the grid.
    if (wall.normals[v] != Vec3(0, 0, -1)) continue;  // the flat front
    xs.push_back(wall.positions[v].x), ys.push_back(wall.positions[v].y);
  }
  for (auto* cuts : {&xs, &ys}) {
    std::sort(cuts->begin(), cuts->end());
    // Leaves one value per grid line, so neighbours in the list are the two ends of one cell.
    cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
    // Less a 0.07 bevel at each end, the flat part is 12.86 by 11.86. The height needs 11.86 /
    // 0.55 = 21.6, so 22 cells and 23 lines; the width needs more.
    ASSERT_GE(cuts->size(), 23u);
    for (std::size_t i = 1; i < cuts->size(); ++i)
      EXPECT_LE((*cuts)[i] - (*cuts)[i - 1], 0.55f + 1e-5f);
  }
}

TEST(Primitives, LatheProfileSetsTheRadius) {
  MeshData c = cylinder(0.8f, 2, 0.1f);
  float widest = 0;
  int onSide = 0;
  for (Vec3 p : c.positions) {
    float r = std::hypot(p.x, p.z);
    widest = std::max(widest, r);
    // With a height of 2 and a bevel of 0.1, the straight side runs from y = -0.9 to 0.9, and
    // there the radius must be the full 0.8.
    onSide += std::fabs(p.y) <= 0.9f + 1e-5f && std::fabs(r - 0.8f) < 1e-5f;
  }
  EXPECT_NEAR(widest, 0.8f, 1e-5f);
  EXPECT_GT(onSide, 16);
  Bounds b = bounds(c);
  EXPECT_NEAR(b.min.y, -1, 1e-6f);
  EXPECT_NEAR(b.max.y, 1, 1e-6f);
  // A profile point at radius r gives a whole ring at r.
  MeshData v = lathe({.profile = {{0, 0}, {0.3f, 0}, {0.6f, 0.5f}, {0, 1}}, .segments = 12});
  int ring = 0;
  for (Vec3 p : v.positions)
    ring += std::fabs(p.y - 0.5f) < 1e-6f && std::fabs(std::hypot(p.x, p.z) - 0.6f) < 1e-5f;
  // At least one vertex per segment; a seam or crease may repeat some.
  EXPECT_GE(ring, 12);
}

}  // namespace

namespace {

double loopLength(const std::vector<Vec2>& loop) {
  double sum = 0;
  for (std::size_t i = 0; i < loop.size(); ++i)
    sum += glm::distance(loop[i], loop[(i + 1) % loop.size()]);
  return sum;
}

// Triangles cover an outline exactly once, holes left open; an extrusion's cap covers it less the
// bevel's band, even where the outline's corners are tighter than the bevel.
TEST(Primitives, CapsCoverTheOutlineOnce) {
  struct {
    const char* name;
    Outline outline;
  } cases[] = {
      {"gear", gearOutline({.teeth = 16, .radius = 1.1f, .hole = 0.1f, .spokes = 5}, 0.01f)},
      {"star", {starOutline(5, 1, 0.4f, 0.02f, 0.01f)}},
      {"arch", {archOutline(2, 3, 0, 0.01f), {archOutline(1.6f, 2.6f, 0, 0.01f)}}},
      {"frame",
       {roundedRectOutline({2, 1}, 0.1f, 0.01f), {roundedRectOutline({0.6f, 0.6f}, 0, 0.01f)}}},
      {"half ring on its base", {halfDisc(0.6f, 0), {halfDisc(0.4f, 0)}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before the areas are taken: it gives holes the opposite sign to the outer loop, so
    // adding theirs subtracts it. For the frame that is about 1.99 - 0.36 = 1.63.
    orient(c.outline);
    double area = 0.5 * signedArea2(c.outline.outer), perimeter = loopLength(c.outline.outer);
    for (const auto& h : c.outline.holes)
      area += 0.5 * signedArea2(h), perimeter += loopLength(h);
    // The triangle indices count through the outer loop first and then each hole in turn, so the
    // points are joined in that order.
    std::vector<Vec2> points = c.outline.outer;
    for (const auto& h : c.outline.holes)
      points.insert(points.end(), h.begin(), h.end());
    std::vector<std::uint32_t> t = triangulate(c.outline);
    double covered = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
      Vec2 a = points[t[i]], b = points[t[i + 1]], d = points[t[i + 2]];
      double twice = (b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y);
      // With no reversed triangle, overlaps cannot cancel out, so a matching total means the
      // outline is covered once.
      EXPECT_GT(twice, 0);
      covered += 0.5 * twice;
    }
    EXPECT_NEAR(covered, area, 1e-4 * area);

    float bevel = 0.04f;
    MeshData mesh = extrude({.outline = c.outline, .depth = 0.2f, .bevel = bevel});
    double cap = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
           d = mesh.positions[mesh.indices[i + 2]];
      // Picks the flat front cap at half the depth, z = -0.1; bevel triangles have at least one
      // corner off that plane.
      if (a.z == -0.1f && b.z == -0.1f && d.z == -0.1f)
        cap += 0.5 * glm::length(glm::cross(d - a, b - a));
    }
    // The bevel takes a band of roughly perimeter times bevel. The frame's perimeter is about
    // 8.23, so the band is 0.33 and the cap near 1.30, inside limits of about 1.24 and 1.55. The
    // loose upper limit leaves room for bevels that narrow at tight corners.
    EXPECT_LT(cap, area - 0.25 * perimeter * bevel);
    EXPECT_GT(cap, area - 1.2 * perimeter * bevel);
  }
}

}  // namespace

// An arc's chords follow its radius and the tolerance, within their bounds; a radius so large that
// the tolerance vanishes against it takes the most, rather than an endless count.
TEST(Primitives, ArcSegmentsStayWithinTheirBounds) {
  // The last argument is the least count returned, here reached by a tiny circle.
  EXPECT_EQ(arcSegments(0.001f, 360, 0.01f, 6), 6);
  int middling = arcSegments(1, 360, 0.01f, 6);
  EXPECT_GT(middling, 6);
  EXPECT_LT(middling, 256);
  EXPECT_EQ(arcSegments(1e9f, 360, 0.001f, 6), 256);
  // An arc of no sweep gets the least count even at a radius that gives the most for a full turn.
  EXPECT_EQ(arcSegments(1e9f, 0, 0.001f, 6), 6);
}
