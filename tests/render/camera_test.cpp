// Screen points and rays, which input and physics take from the cameras. No GL needed.
#include <gtest/gtest.h>

#include "render/camera.h"

namespace hf {
namespace {

TEST(CameraMaths, RaysAndScreenPointsAgreeForEveryKindOfCamera) {
  const Vec2 screen{540, 960};
  CameraDesc ortho;
  ortho.world = lookAtPose({-10, 12, -10}, {0, 1, 0});
  ortho.orthographicSize = 8;
  CameraDesc perspective = ortho;
  perspective.projection = Projection::perspective;
  perspective.fieldOfView = 60;
  CameraDesc column = perspective;
  column.viewport = {0.25f, 0.1f, 0.5f, 0.8f};
  for (const CameraDesc* c : {&ortho, &perspective, &column}) {
    for (Vec3 world : {Vec3(0, 1, 0), Vec3(2, 0, -1), Vec3(-3, 4, 2)}) {
      Vec3 s = worldToScreen(*c, world, screen);
      Ray r = screenPointToRay(*c, Vec2(s), screen);
      Vec3 toPoint = world - r.origin;
      // The point lies on the ray through its own screen point, in front of the camera.
      EXPECT_LT(glm::length(glm::cross(toPoint, r.direction)), 1e-3f * glm::length(toPoint));
      EXPECT_GT(glm::dot(toPoint, r.direction), 0);
      EXPECT_NEAR(s.z, glm::dot(world - cameraPosition(*c), cameraForward(*c)), 1e-3f);
    }
  }
  // What the camera looks at is at its viewport's centre; bottom left is (0, 0) in pixels.
  Vec3 centre = worldToScreen(column, {0, 1, 0}, screen);
  EXPECT_NEAR(centre.x, 270, 0.01f);
  EXPECT_NEAR(centre.y, 96 + 384, 0.01f);
  Ray down = screenPointToRay(ortho, {270, 0}, screen);
  Ray up = screenPointToRay(ortho, {270, 960}, screen);
  EXPECT_NEAR(glm::length(up.origin - down.origin), 16, 1e-3f) << "size is half the height";
  EXPECT_GT(up.origin.y, down.origin.y);
  EXPECT_NEAR(glm::dot(up.direction, down.direction), 1, 1e-5f) << "parallel rays";
}

}  // namespace
}  // namespace hf
