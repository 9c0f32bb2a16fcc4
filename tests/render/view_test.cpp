// Cameras, layers, the kept picture, dissolve, outline and the blur behind a close-up.
#include <glm/gtc/matrix_transform.hpp>

#include "render_fixture.h"

namespace hf::test {
namespace {

// Unlit, so a pixel's colour comes from baseColor and not from whatever lights a test adds. That
// lets the tests compare single channels with fixed thresholds.
Material flat(Color c) {
  Material m;
  m.baseColor = c;
  m.unlit = true;
  return m;
}

// Sits on the negative z side looking at the origin, so the faces it sees are those with the
// lowest z; that is why the sample points below have a negative z. The clear colour is black, so a
// channel near zero means nothing was drawn there.
CameraDesc frontCamera(float size = 3) {
  CameraDesc c;
  c.world = lookAtPose({0, 0, -10}, {0, 0, 0});
  c.orthographicSize = size;
  c.clearColor = Color(0, 0, 0);
  return c;
}

TEST_F(RenderTest, CameraDrawsOnlyTheLayersInItsMask) {
  auto box = Mesh::make(roundedBox({2, 2, 2}, 0.05f));
  world.addInstance(box, flat(Color(1, 0, 0)), Mat4(1), 3);
  CameraDesc c = frontCamera();
  // Three masks with a different answer for layer 3: all bits set shows the box, all but bit 3
  // hides it, bit 3 alone shows it again.
  for (std::uint32_t mask : {~0u, ~(1u << 3), 1u << 3}) {
    c.layerMask = mask;
    // The first pass finds no camera and adds one; later passes overwrite that same camera. Adding
    // one per pass would leave earlier masks drawing too.
    world.setCamera(world.cameras().empty() ? world.addCamera(c) : world.cameras().begin()->first,
                    c);
    Vec3 centre = rgbAt(draw(), c, {0, 0, -1});
    EXPECT_EQ(centre.r > 0.5f, ((mask >> 3) & 1u) == 1u) << "mask " << mask;
  }
}

TEST_F(RenderTest, ViewportsSplitTheScreenAndDepthOrdersCameras) {
  CameraDesc left = frontCamera(), right = frontCamera(), over = frontCamera();
  left.viewport = {0, 0, 0.5f, 1};
  left.clearColor = Color(1, 0, 0);
  right.viewport = {0.5f, 0, 0.5f, 1};
  right.clearColor = Color(0, 0, 1);
  // Added first but drawn last, over the top right corner of both.
  over.viewport = {0.25f, 0.75f, 0.75f, 0.25f};
  // In a 100 by 100 picture this viewport covers x from 25 to 100 and y from 75 to 100. The
  // samples at (40, 90) and (90, 90) fall inside it, over the left and right halves in turn, while
  // (10, 90) is just outside and must stay red.
  over.clearColor = Color(0, 1, 0);
  over.depth = 5;
  world.addCamera(over);
  world.addCamera(left);
  world.addCamera(right);
  Image p = draw(100, 100);
  EXPECT_GT(rgb(p, 10, 10).r, 0.9f);
  EXPECT_GT(rgb(p, 90, 10).b, 0.9f);
  EXPECT_GT(rgb(p, 40, 90).g, 0.9f);
  EXPECT_GT(rgb(p, 90, 90).g, 0.9f);
  EXPECT_GT(rgb(p, 10, 90).r, 0.9f);
}

TEST_F(RenderTest, StillWorldKeepsItsPictureAndRedrawsOnChange) {
  auto box = Mesh::make(roundedBox({1, 1, 1}, 0.05f));
  RenderId id = world.addInstance(box, flat(Color(1, 1, 1)), Mat4(1));
  world.addDirectionalLight({});
  CameraDesc c = frontCamera();
  world.addCamera(c);
  Image first = draw();
  EXPECT_TRUE(renderer->stats().viewDrawn);
  EXPECT_TRUE(renderer->stats().shadowDrawn);

  // Nothing moved: the view is kept, only the interface is drawn over it.
  world.setMatrix(id, Mat4(1));
  // The matrix set above equals the old one, so it must not count as a change. The interface
  // rectangle ends at 20, so (5, 5) shows the new green while (80, 80) has to match the first
  // picture exactly.
  interface.fill({0, 0, 20, 20}, Color(0, 1, 0));
  Image kept = draw();
  EXPECT_FALSE(renderer->stats().viewDrawn);
  EXPECT_FALSE(renderer->stats().shadowDrawn);
  EXPECT_GT(rgb(kept, 5, 5).g, 0.9f);
  EXPECT_EQ(rgb(kept, 80, 80), rgb(first, 80, 80));
  interface.clear();

  // The box is 1 wide, so it now spans x from 1.5 to 2.5. The origin falls back to the clear
  // colour and the sample at x = 2 turns white.
  world.setMatrix(id, glm::translate(Mat4(1), Vec3(2, 0, 0)));
  Image moved = draw();
  EXPECT_TRUE(renderer->stats().viewDrawn);
  EXPECT_TRUE(renderer->stats().shadowDrawn);
  EXPECT_LT(rgbAt(moved, c, {0, 0, -0.6f}).r, 0.1f);
  EXPECT_GT(rgbAt(moved, c, {2, 0, -0.6f}).r, 0.9f);

  // A camera change redraws the view but keeps the shadow map; so does a new quality.
  c.clearColor = Color(0.2f, 0, 0);
  world.setCamera(world.cameras().begin()->first, c);
  draw();
  EXPECT_TRUE(renderer->stats().viewDrawn);
  EXPECT_FALSE(renderer->stats().shadowDrawn);
  Quality q = renderer->quality();
  q.samples = 4;
  renderer->setQuality(q);
  draw();
  EXPECT_TRUE(renderer->stats().viewDrawn);
  draw(200, 160);
  EXPECT_TRUE(renderer->stats().viewDrawn) << "a new screen size";
}

TEST_F(RenderTest, DissolveHidesByAmountAndByHeight) {
  auto box = Mesh::make(roundedBox({4, 4, 0.2f}, 0.05f));
  RenderId id = world.addInstance(box, flat(Color(0.3f, 0.3f, 0.3f)), Mat4(1));
  CameraDesc c = frontCamera();
  world.addCamera(c);
  // Draws a new picture on each call, so a material edit made between two calls is seen by the
  // second.
  auto shown = [&](Vec3 p) { return rgbAt(draw(), c, p).g > 0.3f; };

  world.editMaterial(id)->setFloat("dissolve", 1);
  EXPECT_FALSE(shown({0, 0, -0.1f}));
  EXPECT_FALSE(shown({1, 1, -0.1f}));

  Material* edit = world.editMaterial(id);
  // The plain amount goes back to 0 first; left at 1 it would hide the whole board and the height
  // cut could not be told apart. With the height at 0, the point at y = -1.5 stays and the one at
  // y = 1.5 goes.
  edit->setFloat("dissolve", 0);
  edit->setKeyword("DISSOLVE_HEIGHT", true);
  edit->setFloat("dissolveHeight", 0);
  edit->setFloat("dissolveEdgeWidth", 0.1f);
  EXPECT_TRUE(shown({0, -1.5f, -0.1f}));
  EXPECT_FALSE(shown({0, 1.5f, -0.1f}));
  // The cut itself glows with the edge colour (warm by default).
  Image p = draw();
  int glowing = 0;
  for (int x = 0; x < p.width; ++x) {
    for (int y = 0; y < p.height; ++y) {
      Vec3 v = rgb(p, x, y);
      // The board is grey, with equal channels, and the background is black, so neither passes the
      // test of red exceeding blue by 0.15. Only the coloured edge is counted.
      glowing += v.r > 0.8f && v.r - v.b > 0.15f;
    }
  }
  EXPECT_GT(glowing, 10);
}

TEST_F(RenderTest, OutlineGlowsAroundTheChosenObjectOnly) {
  auto box = Mesh::make(roundedBox({1, 1, 1}, 0.05f));
  RenderId a = world.addInstance(box, flat(Color(0.3f, 0.3f, 0.3f)),
                                 glm::translate(Mat4(1), Vec3(-1.2f, 0, 0)));
  world.addInstance(box, flat(Color(0.3f, 0.3f, 0.3f)), glm::translate(Mat4(1), Vec3(1.2f, 0, 0)));
  // Both boxes share one mesh and the same material values, so a glow around the second would mean
  // the outline is not kept per instance.
  world.setOutline(a, Color(0, 1, 0));
  CameraDesc c = frontCamera(2);
  world.addCamera(c);
  Image p = draw(200, 200);
  // The boxes reach up to y = 0.5, so 0.53 lies just outside the top edge, where only an outline
  // can put colour. The low red expected there rules out having hit the grey box itself.
  Vec3 besideA = rgbAt(p, c, {-1.2f, 0.53f, -0.5f});
  Vec3 besideB = rgbAt(p, c, {1.2f, 0.53f, -0.5f});
  Vec3 insideA = rgbAt(p, c, {-1.2f, 0, -0.5f});
  EXPECT_GT(besideA.g, 0.4f);
  EXPECT_LT(besideA.r, 0.2f);
  EXPECT_LT(besideB.g, 0.1f);
  // Equal red and green mean the box is still grey: the outline must not tint the object it
  // surrounds.
  EXPECT_NEAR(insideA.g, insideA.r, 0.05f);
}

// The close-up: a second camera draws one object over the room; with depth of field on, the room
// behind it is blurred and the object stays sharp.
TEST_F(RenderTest, DepthOfFieldBlursBehindTheCloseUpCamera) {
  auto board = Mesh::make(roundedBox({6, 6, 0.1f}, 0.01f));
  auto box = Mesh::make(roundedBox({1, 1, 1}, 0.01f));
  // The board is 6 wide and moved by -3, so it spans x from -6 to 0. The box spans 1 to 2 and lies
  // nearer the camera, on layer 6.
  world.addInstance(board, flat(Color(1, 1, 1)), glm::translate(Mat4(1), Vec3(-3, 0, 0)));
  world.addInstance(box, flat(Color(1, 0, 0)), glm::translate(Mat4(1), Vec3(1.5f, 0, -3)), 6);
  CameraDesc room = frontCamera(3), closeUp = frontCamera(3);
  // The two masks are complements, so each object is drawn by exactly one camera. The close-up has
  // the higher depth and clears depth only, which keeps the room's colours under it.
  room.layerMask = ~(1u << 6);
  closeUp.layerMask = 1u << 6;
  closeUp.depth = 1;
  closeUp.clear = ClearMode::depthOnly;
  closeUp.blurBehind = true;
  world.addCamera(room);
  world.addCamera(closeUp);
  // The board's edge at x = 0 against black, and the box's edge at x = 1.
  auto contrast = [&](const Image& p, float x, int channel) {
    // Samples 0.12 to either side of an edge and returns the difference in one channel: near 1 for
    // a sharp edge, less as blur mixes the sides. Both cameras share a pose, so projecting through
    // the room camera is right for the box as well.
    Vec3 a = rgbAt(p, room, {x - 0.12f, 0.2f, -1}), b = rgbAt(p, room, {x + 0.12f, 0.2f, -1});
    return std::abs(a[channel] - b[channel]);
  };
  Image sharp = draw(200, 200);
  world.setDepthOfField(true);
  world.setDepthOfFieldRadius(0.05f);
  Image soft = draw(200, 200);
  EXPECT_GT(contrast(sharp, 0, 1), 0.6f);
  // Green measures the white board, since the red box adds none; red measures the box. Blur must
  // cost the board's edge at least 40% of its contrast, while the box may lose no more than 5%.
  EXPECT_LT(contrast(soft, 0, 1), contrast(sharp, 0, 1) * 0.6f);
  EXPECT_GT(contrast(soft, 1, 0), contrast(sharp, 1, 0) * 0.95f);
}

}  // namespace
}  // namespace hf::test
