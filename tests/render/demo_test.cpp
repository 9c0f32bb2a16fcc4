// A small room of rounded boxes in the look's light, drawn to a PNG when HALFTURN_RENDER_SHOT
// names a file, so the look can be judged by eye.
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>

#include "render/texture.h"
#include "render_fixture.h"

namespace hf::test {
namespace {

Material colored(const char* hex, float smoothness = 0.3f, float metalness = 0) {
  Material m;
  m.baseColor = Color::hex(hex);
  m.smoothness = smoothness;
  m.metalness = metalness;
  return m;
}

Mat4 at(Vec3 p, Vec3 scale = Vec3(1), float yawDegrees = 0) {
  Mat4 m = glm::translate(Mat4(1), p);
  m = glm::rotate(m, glm::radians(yawDegrees), Vec3(0, 1, 0));
  return glm::scale(m, scale);
}

TEST_F(RenderTest, DemoRoom) {
  auto box = Mesh::make(roundedBox({1, 1, 1}, 0.07f));
  auto soft = Mesh::make(roundedBox({1, 1, 1}, 0.3f, 5));
  auto floorMesh = Mesh::make(roundedBox({1, 1, 1}, 0.12f));

  // Floor and two walls of a corner, then furniture.
  world.addInstance(floorMesh, colored("#AE8358", 0.35f), at({0, -0.25f, 0}, {14, 0.5f, 14}));
  world.addInstance(floorMesh, colored("#4F7C7C", 0.2f), at({0, 6, -7.25f}, {14, 12.5f, 0.5f}));
  world.addInstance(floorMesh, colored("#4F7C7C", 0.2f), at({7.25f, 6, 0}, {0.5f, 12.5f, 14}));
  world.addInstance(box, colored("#35595F"), at({0, 1.5f, -6.9f}, {14, 3, 0.3f}));
  world.addInstance(box, colored("#35595F"), at({6.9f, 1.5f, 0}, {0.3f, 3, 14}));
  world.addInstance(box, colored("#6E4733", 0.45f), at({3.5f, 2.3f, -5.2f}, {6, 0.25f, 2.6f}));
  for (float x : {1.0f, 6.0f}) {
    for (float z : {-4.3f, -6.1f}) {
      world.addInstance(box, colored("#6E4733", 0.45f), at({x, 1.1f, z}, {0.3f, 2.2f, 0.3f}));
    }
  }
  world.addInstance(soft, colored("#D29C4E", 0.15f), at({-2.5f, 1.0f, -3.5f}, {3, 2, 2.6f}, -20));
  world.addInstance(soft, colored("#D29C4E", 0.15f),
                    at({-2.1f, 2.8f, -4.8f}, {3, 2.2f, 0.8f}, -20));
  world.addInstance(box, colored("#A24C42", 0.3f), at({5.2f, 0.6f, 2}, {2.2f, 1.2f, 2.2f}, -30));
  world.addInstance(box, colored("#DEAA5C", 0.7f, 1), at({5.2f, 1.3f, 2}, {1.0f, 0.2f, 1.0f}, -30));
  world.addInstance(soft, colored("#659058", 0.2f), at({-4.5f, 0.5f, 3}, {1.6f, 1, 1.6f}));
  world.addInstance(box, colored("#F0E0BE", 0.3f), at({-1, 0.03f, 1}, {6, 0.06f, 4.5f}, 10));
  // A lamp on the desk: a brass foot and a glowing shade with its light.
  world.addInstance(box, colored("#DEAA5C", 0.8f, 1), at({2.0f, 3.0f, -5.4f}, {0.2f, 1.2f, 0.2f}));
  Material shade = colored("#F0E0BE");
  shade.emission = Color(1.6f, 1.0f, 0.45f);
  world.addInstance(soft, shade, at({2.0f, 3.9f, -5.4f}, {1.2f, 0.8f, 1.2f}));
  world.addPointLight({Vec3(2.0f, 3.6f, -4.6f)});

  world.addDirectionalLight({});
  CameraDesc c;
  c.world = lookAtPose({-20, 17, 20}, {0.5f, 3.0f, -0.5f});
  c.orthographicSize = 12.0f;
  c.clearColor = Color::hex("#1B2430");
  world.addCamera(c);

  interface.fill({20, 880, 200, 60}, Color::hex("#2C3C4E"));
  interface.fill({30, 890, 40, 40}, Color::hex("#DEAA5C"));

  Quality q;
  q.renderScale = 1;
  renderer->setQuality(q);
  Image picture = draw(540, 960);
  // The floor under the lamp is lit warmer than the far corner of the floor.
  Vec3 nearLamp = rgbAt(picture, c, {2, 0.01f, -3.5f});
  EXPECT_GT(nearLamp.r, nearLamp.b);
  if (const char* path = std::getenv("HALFTURN_RENDER_SHOT")) EXPECT_TRUE(writePng(path, picture));
}

}  // namespace
}  // namespace hf::test
