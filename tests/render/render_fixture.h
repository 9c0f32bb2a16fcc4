#pragma once
// A GL ES context on the software rasteriser, small meshes and pixel reading for render tests.
#include <gtest/gtest.h>

#include <memory>

#include "render/camera.h"
#include "render/headless_context.h"
#include "render/image.h"
#include "render/mesh.h"
#include "render/mesh_data.h"
#include "render/render_world.h"
#include "render/renderer.h"

namespace hf::test {

// A box of the given size centred on the origin with edges rounded to `radius`, `steps` rings a
// rounded edge, smooth normals.
MeshData roundedBox(Vec3 size, float radius, int steps = 3);
// A flat rectangle in the xz plane facing +y.
MeshData plane(Vec2 size);

// Linear-ish brightness of a pixel counted from the bottom left, 0..1.
float brightness(const Image& image, int x, int y);
Vec3 rgb(const Image& image, int x, int y);
// The pixel under a world point for the camera, on a screen of the image's size.
Vec3 rgbAt(const Image& image, const CameraDesc& camera, Vec3 world);

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Draws the world with an empty interface and returns the picture.
  Image draw(int width = 160, int height = 160);

  static std::unique_ptr<HeadlessContext> context_;
  std::unique_ptr<Renderer> renderer;
  RenderWorld world;
  Batch2D interface;
};

// A world with a lit box standing on a floor, seen from above at an angle, the look's key light
// and ambient. Returns the camera.
CameraDesc addBoxOnFloor(RenderWorld& world, Material box = {}, Material floor = {});

}  // namespace hf::test
