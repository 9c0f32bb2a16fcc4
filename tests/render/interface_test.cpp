// The interface batch: order, clipping, 9-slice, masks, pictures from files and read-back.
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "core/log.h"

#include "render/texture.h"
#include "render_fixture.h"

namespace hf::test {
namespace {

TEST_F(RenderTest, InterfaceDrawsInOrderInsideItsClip) {
  interface.fill({10, 10, 60, 60}, Color(1, 0, 0));
  interface.fill({40, 40, 60, 60}, Color(0, 0, 1, 0.5f));  // later, translucent, on top
  // The clip takes in x from 0 to 50 while the green bar runs to 100, so the samples at 25 and 75
  // fall on either side of the cut.
  interface.pushClip({0, 0, 50, 200});
  interface.fill({0, 120, 100, 20}, Color(0, 1, 0));
  interface.popClip();
  Image p = draw(100, 160);
  EXPECT_GT(rgb(p, 20, 20).r, 0.95f);
  // (60, 60) lies where the red square (10 to 70) and the half-transparent blue one (40 to 100)
  // overlap.
  Vec3 mixed = rgb(p, 60, 60);
  // Blended as the screen shows colours, half and half.
  EXPECT_NEAR(mixed.r, 0.5f, 0.03f);
  EXPECT_NEAR(mixed.b, 0.5f, 0.03f);
  EXPECT_GT(rgb(p, 25, 130).g, 0.95f);
  EXPECT_LT(rgb(p, 75, 130).g, 0.05f) << "cut off by the clip";
  EXPECT_EQ(p.at(90, 90)[3], 255) << "the picture stays opaque";
}

TEST_F(RenderTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  // 3 x 3 texels: red corners, green edges, a blue middle.
  Image pattern{3, 3, {}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Counts the axes on which the texel touches the rim: 2 at a corner, 1 on an edge, 0 in the
      // middle. That picks channel 0, 1 or 2, so texel (0, 1) counts 1 and comes out green.
      int edges = (x != 1) + (y != 1);
      std::uint8_t c[4] = {0, 0, 0, 255};
      c[edges == 2 ? 0 : edges == 1 ? 1 : 2] = 255;
      pattern.rgba.insert(pattern.rgba.end(), c, c + 4);
    }
  }
  auto texture = std::make_shared<Texture>(pattern, TextureOptions{false, false, false});
  interface.nineSlice({0, 0, 100, 60}, texture, {1, 1, 1, 1}, {}, 10);
  Image p = draw(100, 60);
  EXPECT_GT(rgb(p, 5, 5).r, 0.95f);
  EXPECT_GT(rgb(p, 95, 55).r, 0.95f);
  EXPECT_GT(rgb(p, 50, 5).g, 0.95f);
  EXPECT_GT(rgb(p, 5, 30).g, 0.95f);
  EXPECT_GT(rgb(p, 50, 30).b, 0.95f);
  // Two pixels inside the left border. Plain stretching would make each texel 33 pixels wide and
  // show green here.
  EXPECT_GT(rgb(p, 12, 30).b, 0.95f) << "borders are 10 pixels wide";
}

TEST_F(RenderTest, MaskTexturesTintAndVideoFramesUpdate) {
  auto mask =
      std::make_shared<Texture>(2, 1, TextureFormat::r8, TextureOptions{false, false, false});
  const std::uint8_t coverage[2] = {255, 0};
  mask->update(0, 0, 2, 1, coverage);
  // The two texels split the 40 pixel width at x = 20. Green is sampled because a mask read as
  // plain red would leave none under the yellow tint.
  interface.image({0, 0, 40, 20}, mask, Color(1, 1, 0));
  auto frame = std::make_shared<Texture>(1, 1, TextureFormat::rgba8, TextureOptions{false});
  const std::uint8_t red[4] = {255, 0, 0, 255}, green[4] = {0, 255, 0, 255};
  frame->update(0, 0, 1, 1, red);
  interface.image({50, 0, 20, 20}, frame);
  Image p = draw(80, 20);
  EXPECT_GT(rgb(p, 5, 10).g, 0.95f);
  EXPECT_LT(rgb(p, 35, 10).g, 0.05f) << "no coverage, nothing drawn";
  EXPECT_GT(rgb(p, 60, 10).r, 0.95f);
  // The image is not queued again: the second draw must find it still in the batch and read the
  // same texture, changed in place.
  frame->update(0, 0, 1, 1, green);
  p = draw(80, 20);
  EXPECT_GT(rgb(p, 60, 10).g, 0.95f) << "the next frame shows the new picture";
}

TEST_F(RenderTest, PicturesLoadFromSvgAndPngAndScreenshotsRoundTrip) {
  auto dir =
      std::filesystem::temp_directory_path() / ("halfturn-render-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string svg = (dir / "icon.svg").string();
  // The unnamed stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                        "<rect x='0' y='0' width='8' height='4' fill='#ff0000'/>"
                        "<rect x='0' y='4' width='8' height='4' fill='#0000ff'/></svg>";
  auto icon = Texture::load(svg, TextureOptions{false}, 32, 32);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->width(), 32);
  interface.image({0, 0, 40, 40}, icon);
  Image p = draw(40, 40);
  // The SVG's top half is red: up on screen too.
  EXPECT_GT(rgb(p, 20, 35).r, 0.9f);
  EXPECT_GT(rgb(p, 20, 5).b, 0.9f);

  std::string png = (dir / "shot.png").string();
  ASSERT_TRUE(writePng(png, p));
  Image back = readImage(png);
  EXPECT_EQ(back.width, p.width);
  EXPECT_EQ(back.rgba, p.rgba);
  auto reloaded = Texture::load(png);
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(reloaded->height(), 40);
  std::filesystem::remove_all(dir);

  // The load below is meant to fail and log one error, so terminal output is muted for it and the
  // count is reset afterwards.
  log::setTerminalErrors(false);
  EXPECT_EQ(Texture::load((dir / "missing.png").string()), nullptr);
  EXPECT_EQ(log::errorCount(), 1u);
  log::resetErrorCount();
  log::setTerminalErrors(true);
}

}  // namespace
}  // namespace hf::test
