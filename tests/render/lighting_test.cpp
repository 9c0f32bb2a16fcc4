// Light, shadow and emission, judged on pixels of small scenes.
#include <glm/gtc/matrix_transform.hpp>

#include "render_fixture.h"

namespace hf::test {
namespace {

float luma(Vec3 c) {
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Ground points on either side of the box: one in its shadow from the key light, one in the open.
const Vec3 kShadowed{1.5f, 0, -1.0f};
const Vec3 kOpen{-2.5f, 0, -1.5f};

Material grey() {
  Material m;
  m.baseColor = Color(0.4f, 0.4f, 0.4f);
  return m;
}

TEST_F(RenderTest, BoxShadowsTheFloorUnderEveryQuality) {
  CameraDesc camera = addBoxOnFloor(world, {}, grey());
  struct Case {
    float scale;
    int samples;
    bool hdr;
    ShadowMode shadows;
  };
  const Case cases[] = {{1, 1, true, ShadowMode::soft},
                        {0.4f, 1, true, ShadowMode::hard},
                        {1.2f, 4, true, ShadowMode::soft},
                        {0.8f, 4, false, ShadowMode::soft},
                        {1, 1, false, ShadowMode::hard}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "scale " << c.scale << " samples " << c.samples << " hdr " << c.hdr);
    renderer->setQuality({c.scale, c.samples, c.hdr, c.shadows});
    Image picture = draw();
    ASSERT_EQ(picture.width, 160);
    ASSERT_EQ(picture.height, 160);
    EXPECT_TRUE(renderer->stats().viewDrawn);
    float shadowed = luma(rgbAt(picture, camera, kShadowed));
    float open = luma(rgbAt(picture, camera, kOpen));
    EXPECT_LT(shadowed, open * 0.75f);
    // Hemisphere ambient still lights the shadow: it is not black.
    EXPECT_GT(shadowed, 0.05f);
  }
}

TEST_F(RenderTest, ShadowsOffLightTheFloorEvenly) {
  CameraDesc camera = addBoxOnFloor(world, {}, grey());
  Quality q;
  q.renderScale = 1;
  q.shadows = ShadowMode::none;
  renderer->setQuality(q);
  Image picture = draw();
  EXPECT_NEAR(luma(rgbAt(picture, camera, kShadowed)), luma(rgbAt(picture, camera, kOpen)), 0.03f);
}

TEST_F(RenderTest, KeyLightIsWarmAndAmbientCool) {
  CameraDesc camera = addBoxOnFloor(world, {}, grey());
  Image picture = draw();
  Vec3 open = rgbAt(picture, camera, kOpen);
  Vec3 shadowed = rgbAt(picture, camera, kShadowed);
  // On a grey floor the open light is warmer than the shade, and the shade is blue.
  EXPECT_GT(open.r / open.b, shadowed.r / shadowed.b + 0.1f);
  EXPECT_GT(shadowed.b, shadowed.r);
}

TEST_F(RenderTest, PointLightFallsOffWithDistance) {
  auto floor = Mesh::make(plane({20, 20}));
  world.addInstance(floor, Material{}, Mat4(1));
  world.setAmbient({Color(0, 0, 0), Color(0, 0, 0)});
  PointLight lamp;
  lamp.position = {0, 1, 0};
  lamp.color = Color(1, 1, 1);
  lamp.intensity = 6;
  RenderId id = world.addPointLight(lamp);
  CameraDesc c;
  c.world = lookAtPose({0, 10, 0}, {0, 0, 0}, {0, 0, 1});
  c.orthographicSize = 8;
  c.clearColor = Color(0, 0, 0);
  world.addCamera(c);
  Image picture = draw();
  float under = luma(rgbAt(picture, c, {0, 0, 0}));
  float near = luma(rgbAt(picture, c, {2, 0, 0}));
  float far = luma(rgbAt(picture, c, {6, 0, 0}));
  EXPECT_GT(under, near);
  EXPECT_GT(near, far);
  EXPECT_GT(far, 0.0f);

  lamp.enabled = false;
  world.setPointLight(id, lamp);
  picture = draw();
  EXPECT_LT(luma(rgbAt(picture, c, {0, 0, 0})), 0.02f);
}

TEST_F(RenderTest, EmissionGlowsBeyondItsEdgeOnlyWithBloom) {
  auto box = Mesh::make(roundedBox({1, 1, 1}, 0.05f));
  Material glow;
  glow.baseColor = Color(0, 0, 0);
  glow.emission = Color(6, 3, 1);
  glow.unlit = true;
  world.addInstance(box, glow, Mat4(1));
  CameraDesc c;
  c.world = lookAtPose({0, 0, -10}, {0, 0, 0});
  c.orthographicSize = 4;
  c.clearColor = Color(0, 0, 0);
  world.addCamera(c);
  const Vec3 beside{1.0f, 0, -0.5f};  // half a unit off the box's edge

  Quality q;
  q.renderScale = 1;
  q.bloom = false;
  renderer->setQuality(q);
  Image plain = draw();
  q.bloom = true;
  renderer->setQuality(q);
  Image bloomed = draw();
  EXPECT_LT(luma(rgbAt(plain, c, beside)), 0.02f);
  EXPECT_GT(luma(rgbAt(bloomed, c, beside)), 0.05f);
  // The glow is warm like its source, and the centre is bright but not blown to white.
  Vec3 halo = rgbAt(bloomed, c, beside);
  EXPECT_GT(halo.r, halo.b);
  Vec3 centre = rgbAt(bloomed, c, {0, 0, -0.5f});
  EXPECT_GT(centre.r, 0.9f);
  EXPECT_LT(centre.b, centre.r);
}

TEST_F(RenderTest, MetalShowsAReflectionGradient) {
  auto box = Mesh::make(roundedBox({3, 3, 3}, 1.4f, 8));
  Material brass;
  brass.baseColor = Color::hex("#DEAA5C");
  brass.metalness = 1;
  brass.smoothness = 0.7f;
  world.addInstance(box, brass, Mat4(1));
  world.addDirectionalLight({});
  CameraDesc c;
  c.world = lookAtPose({0, 0, -10}, {0, 0, 0});
  c.orthographicSize = 2;
  world.addCamera(c);
  Image picture = draw();
  // Upward-facing metal mirrors the sky and the warm horizon, downward-facing the dark floor.
  float top = luma(rgbAt(picture, c, {0, 1.3f, -1.3f}));
  float bottom = luma(rgbAt(picture, c, {0, -1.3f, -1.3f}));
  EXPECT_GT(top, bottom + 0.1f);
}

// A flat brass plate seen head-on by a zoom's perspective camera: one tone from top to bottom,
// with no seam where the rays from the eye cross the horizon at mid-screen.
TEST_F(RenderTest, FlatMetalSeenThroughAZoomHasNoSeamAtEyeHeight) {
  auto plate = Mesh::make(roundedBox({4, 6, 0.2f}, 0.02f));
  Material brass;
  brass.baseColor = Color::hex("#DEAA5C");
  brass.metalness = 1;
  brass.smoothness = 0.7f;
  world.addInstance(plate, brass, Mat4(1));
  CameraDesc c;
  c.world = lookAtPose({0, 0, -6}, {0, 0, 0});
  c.projection = Projection::perspective;
  c.fieldOfView = 60;
  world.addCamera(c);
  Image picture = draw();
  float top = luma(rgbAt(picture, c, {0, 2.6f, -0.1f}));
  float bottom = luma(rgbAt(picture, c, {0, -2.6f, -0.1f}));
  EXPECT_NEAR(top, bottom, 0.01f);
}

}  // namespace
}  // namespace hf::test
