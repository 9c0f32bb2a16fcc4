// A small room of rounded boxes in the look's light, drawn to a PNG when HALFTURN_RENDER_SHOT
// names a file, so the look can be judged by eye.
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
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

// A rounded box of its own size, so every bevel keeps its radius.
void add(RenderWorld& world, Vec3 size, Vec3 centre, Material m, float radius = 0.07f,
         float yaw = 0) {
  auto mesh = Mesh::make(roundedBox(size, radius, radius > 0.2f ? 5 : 3));
  // The layout is written with the walls at +z and -x; turned half round, the key light falls
  // into the room through the open sides.
  world.addInstance(mesh, m, at({-centre.x, centre.y, -centre.z}, Vec3(1), yaw));
}

TEST_F(RenderTest, DemoRoom) {
  // Floor and two walls of a corner, with wainscot, skirting and a cap.
  add(world, {14, 0.6f, 14}, {0, -0.3f, 0}, colored("#AE8358", 0.35f), 0.12f);
  add(world, {14, 12, 0.5f}, {0, 6, 7.25f}, colored("#4F7C7C", 0.2f), 0.12f);
  add(world, {0.5f, 12, 14}, {-7.25f, 6, 0}, colored("#4F7C7C", 0.2f), 0.12f);
  add(world, {14, 3, 0.25f}, {0, 1.5f, 6.9f}, colored("#35595F"), 0.07f);
  add(world, {0.25f, 3, 14}, {-6.9f, 1.5f, 0}, colored("#35595F"), 0.07f);
  add(world, {14, 0.25f, 0.45f}, {0, 3.05f, 6.85f}, colored("#6E4733", 0.4f), 0.1f);
  add(world, {0.45f, 0.25f, 14}, {-6.85f, 3.05f, 0}, colored("#6E4733", 0.4f), 0.1f);
  add(world, {14.4f, 0.5f, 0.8f}, {0, 12.2f, 7.3f}, colored("#6E4733", 0.4f), 0.12f);
  add(world, {0.8f, 0.5f, 14.4f}, {-7.3f, 12.2f, 0}, colored("#6E4733", 0.4f), 0.12f);
  // A desk with a lamp on it against the back wall.
  add(world, {6, 0.3f, 2.6f}, {2.5f, 3.2f, 5.3f}, colored("#6E4733", 0.45f));
  for (float x : {-0.2f, 5.2f}) {
    for (float z : {4.3f, 6.3f})
      add(world, {0.3f, 3.1f, 0.3f}, {x, 1.55f, z}, colored("#6E4733"));
  }
  add(world, {0.25f, 1.3f, 0.25f}, {4.2f, 4.0f, 5.6f}, colored("#DEAA5C", 0.8f, 1), 0.1f);
  Material shade = colored("#F0E0BE");
  shade.emission = Color(1.1f, 0.7f, 0.3f);
  add(world, {1.4f, 0.9f, 1.4f}, {4.2f, 5.0f, 5.6f}, shade, 0.35f);
  world.addPointLight({Vec3(-4.2f, 4.6f, -4.8f)});
  // A bookcase on the left wall with books that differ.
  add(world, {2.6f, 9, 5}, {-5.5f, 4.5f, 2}, colored("#6E4733", 0.4f), 0.07f);
  const char* spines[] = {"#A24C42", "#35595F", "#D29C4E", "#659058", "#F0E0BE", "#A24C42"};
  for (int shelf = 0; shelf < 3; ++shelf) {
    add(world, {0.4f, 0.15f, 4.6f}, {-4.1f, 2.2f + 2.4f * shelf, 2}, colored("#6E4733"));
    for (int i = 0; i < 9; ++i) {
      float h = 1.3f + 0.25f * float((i * 7 + shelf * 3) % 4);
      add(world, {1.6f, h, 0.38f}, {-4.9f, 2.3f + 2.4f * shelf + h / 2, 0.1f + 0.45f * i},
          colored(spines[(i + shelf) % 6], 0.3f), 0.035f);
    }
  }
  // An armchair, a rug, a chest with brass bands, a pot.
  add(world, {3, 1.6f, 2.8f}, {-1.5f, 0.8f, 2.5f}, colored("#D29C4E", 0.15f), 0.5f, -25);
  add(world, {3, 2.6f, 0.9f}, {-1.1f, 2.2f, 3.5f}, colored("#D29C4E", 0.15f), 0.4f, -25);
  add(world, {7, 0.06f, 5}, {0.5f, 0.03f, -0.5f}, colored("#A24C42", 0.2f), 0.03f, 10);
  add(world, {5.6f, 0.07f, 3.6f}, {0.5f, 0.04f, -0.5f}, colored("#F0E0BE", 0.2f), 0.03f, 10);
  add(world, {3.5f, 1.8f, 2}, {4.5f, 0.9f, -1.5f}, colored("#6E4733", 0.4f), 0.12f, 15);
  for (float dx : {-1.0f, 1.0f}) {
    Vec3 p = Vec3(4.5f, 0.92f, -1.5f) +
             Vec3(std::cos(glm::radians(15.0f)), 0, -std::sin(glm::radians(15.0f))) * dx;
    add(world, {0.2f, 1.9f, 2.1f}, p, colored("#DEAA5C", 0.75f, 1), 0.06f, 15);
  }
  add(world, {1.6f, 1.4f, 1.6f}, {5.3f, 0.7f, 4.5f}, colored("#A24C42", 0.3f), 0.3f);
  add(world, {1.2f, 1.6f, 1.2f}, {5.3f, 2.1f, 4.5f}, colored("#659058", 0.2f), 0.55f);

  world.addDirectionalLight({});
  CameraDesc c;
  c.world = lookAtPose({-20, 17, 20}, {0, 2.6f, 0});
  c.orthographicSize = 16;
  c.clearColor = Color::hex("#1B2430");
  world.addCamera(c);

  // The interface: a gold counter and an inventory bar in navy and brass.
  interface.fill({24, 880, 190, 56}, Color::hex("#2C3C4E"));
  interface.fill({30, 886, 44, 44}, Color::hex("#DEAA5C"));
  interface.fill({20, 40, 500, 110}, Color::hex("#2C3C4E"));
  for (int i = 0; i < 5; ++i) {
    interface.fill({34.0f + i * 97, 52, 86, 86}, Color::hex(i == 0 ? "#DEAA5C" : "#35465A"));
    interface.fill({38.0f + i * 97, 56, 78, 78}, Color::hex("#22303F"));
  }

  Quality q;
  q.renderScale = 1;
  renderer->setQuality(q);
  Image picture = draw(540, 960);
  // The desk under the lamp is lit warm.
  Vec3 nearLamp = rgbAt(picture, c, {-4.2f, 3.36f, -4.8f});
  EXPECT_GT(nearLamp.r, nearLamp.b);
  if (const char* path = std::getenv("HALFTURN_RENDER_SHOT")) EXPECT_TRUE(writePng(path, picture));
}

}  // namespace
}  // namespace hf::test
