/*
 * Gives each render test a new Renderer on a GL context that all suites in the process share, then
 * builds small meshes for it and reads colours back from the pictures. The context must exist
 * before SetUp, and a test fails if an error is logged between SetUp and the end of TearDown's
 * reset. Mesh triangles run counter-clockwise seen from outside. Pixel reads all go through rgb,
 * so brightness and rgbAt share its bottom-up rows and its clamping.
 */
#include "render_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "core/log.h"

namespace hf::test {

std::unique_ptr<HeadlessContext> RenderTest::context_;

void RenderTest::SetUpTestSuite() {
  // Runs again for each suite derived from this class; the check keeps the first context in use.
  if (!context_) context_ = std::make_unique<HeadlessContext>();
}

void RenderTest::SetUp() {
  ASSERT_TRUE(context_->valid()) << "no GL ES 3 context: " << context_->error();
  log::resetErrorCount();
  renderer = std::make_unique<Renderer>();
  Quality q;
  q.renderScale = 1;
  renderer->setQuality(q);
}

void RenderTest::TearDown() {
  // Destroyed before the count is read, so errors logged during its destruction fail the test too.
  renderer.reset();
  EXPECT_EQ(log::errorCount(), 0u) << "the renderer logged errors";
}

Image RenderTest::draw(int width, int height) {
  renderer->render(world, interface, width, height);
  Image picture = renderer->readPixels();
  // For looking at what a test saw: HALFTURN_RENDER_DUMP=folder writes every picture there.
  if (const char* folder = std::getenv("HALFTURN_RENDER_DUMP")) {
    static int count = 0;
    const char* name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    writePng(std::string(folder) + "/" + name + "-" + std::to_string(count++) + ".png", picture);
  }
  return picture;
}

namespace {

// Positions along one axis of a rounded box: dense over the rounded edges, one span between.
std::vector<float> stations(float half, float radius, int steps) {
  // With half 1, radius 0.15 and 3 steps: -1, -0.95, -0.9, -0.85, 0.85, 0.9, 0.95, 1. `steps` must
  // be above zero, since it divides.
  std::vector<float> s;
  for (int i = 0; i <= steps; ++i)
    s.push_back(-half + radius * float(i) / float(steps));
  for (int i = steps; i >= 0; --i)
    s.push_back(half - radius * float(i) / float(steps));
  return s;
}

}  // namespace

MeshData roundedBox(Vec3 size, float radius, int steps) {
  MeshData m;
  Vec3 half = size * 0.5f;
  // A radius over half the shortest side would make `inner` negative and cross the bounds of the
  // clamp below.
  radius = std::min({radius, half.x, half.y, half.z});
  Vec3 inner = half - Vec3(radius);
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      Vec3 n{0};
      n[axis] = sign;
      Vec3 u{0};
      u[(axis + 1) % 3] = 1;
      Vec3 v = glm::cross(u, n);  // a, a+u, a+u+v runs counter-clockwise seen from outside
      int ua = (axis + 1) % 3;
      // v is a signed unit axis, split here into index and sign: on the +x face u is +y and v is
      // -z, so va is 2 and vSign is -1.
      int va = std::abs(v.x) > 0.5f ? 0 : (std::abs(v.y) > 0.5f ? 1 : 2);
      float vSign = v[va];
      std::vector<float> us = stations(half[ua], radius, steps);
      std::vector<float> vs = stations(half[va], radius, steps);
      std::uint32_t first = std::uint32_t(m.positions.size());
      for (float b : vs) {
        for (float a : us) {
          Vec3 s = n * half[axis];
          s[ua] = a;
          s[va] = b * vSign;
          // q is the nearest point of the inner box, and the vertex sits `radius` away from it.
          // For size 2 and radius 0.15 the corner (1, 1, 1) has q at 0.85 and lands at about 0.94
          // on each axis.
          Vec3 q = glm::clamp(s, -inner, inner);
          Vec3 d = s - q;
          // With radius 0 every d is zero and has no direction, so the face's own normal stands
          // in.
          Vec3 normal = glm::length(d) > 1e-6f ? glm::normalize(d) : n;
          m.positions.push_back(q + normal * radius);
          m.normals.push_back(normal);
          m.uvs.push_back({a / size[ua] + 0.5f, b / size[va] + 0.5f});
          m.colors.push_back(Vec4(1));
        }
      }
      std::uint32_t w = std::uint32_t(us.size());
      for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < w; ++i) {
          std::uint32_t a = first + j * w + i, b = a + 1, c = b + w, d = a + w;
          m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        }
      }
    }
  }
  return m;
}

MeshData plane(Vec2 size) {
  MeshData m;
  Vec2 h = size * 0.5f;
  m.positions = {{-h.x, 0, -h.y}, {h.x, 0, -h.y}, {h.x, 0, h.y}, {-h.x, 0, h.y}};
  m.normals.assign(4, Vec3(0, 1, 0));
  m.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m.colors.assign(4, Vec4(1));
  // u = +x, v = cross(u, n) = +z: counter-clockwise seen from above.
  m.indices = {0, 1, 2, 0, 2, 3};
  return m;
}

Vec3 rgb(const Image& image, int x, int y) {
  // A point off the picture reads the nearest edge pixel instead of failing.
  x = std::clamp(x, 0, image.width - 1);
  y = std::clamp(y, 0, image.height - 1);
  const std::uint8_t* p = image.at(x, image.height - 1 - y);
  return Vec3(p[0], p[1], p[2]) / 255.0f;
}

float brightness(const Image& image, int x, int y) {
  Vec3 c = rgb(image, x, y);
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

Vec3 rgbAt(const Image& image, const CameraDesc& camera, Vec3 world) {
  Vec3 s = worldToScreen(camera, world, {float(image.width), float(image.height)});
  // The depth in s.z is ignored: a point hidden behind something gives the colour of what covers
  // it.
  return rgb(image, int(s.x), int(s.y));
}

CameraDesc addBoxOnFloor(RenderWorld& world, Material box, Material floor) {
  auto boxMesh = Mesh::make(roundedBox({2, 2, 2}, 0.15f));
  auto floorMesh = Mesh::make(plane({12, 12}));
  world.addInstance(boxMesh, box, glm::translate(Mat4(1), Vec3(0, 1, 0)));
  world.addInstance(floorMesh, floor, Mat4(1));
  world.addDirectionalLight({});
  CameraDesc c;
  c.world = lookAtPose({-8, 10, -8}, {0, 0.5f, 0});
  c.orthographicSize = 4.5f;
  world.addCamera(c);
  return c;
}

}  // namespace hf::test
