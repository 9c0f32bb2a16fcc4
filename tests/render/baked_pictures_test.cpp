// Pictures baked once and shipped: reduced to a palette, written as indexed PNGs, read back by
// the game's loader, and preferred over a drawing of the same name.
#include "render/quantise.h"
#include "sprite_renderer_fixture.h"
#include "widgets/sprite.h"

namespace hf::test {
namespace {

using BakedPictureTest = ScenePictureTest;

Image picture(int w, int h, auto colourAt) {
  Image out{w, h, {}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::array<std::uint8_t, 4> c = colourAt(x, y);
      out.rgba.insert(out.rgba.end(), c.begin(), c.end());
    }
  }
  return out;
}

TEST_F(BakedPictureTest, AFewColoursAndClearPixelsComeBackExactlyThroughAnIndexedPng) {
  // Two opaque colours, one half-covered edge colour and clear pixels.
  Image cut = picture(12, 8, [](int x, int y) -> std::array<std::uint8_t, 4> {
    if (x < 3) return {0, 0, 0, 0};
    if (x == 3) return {200, 40, 30, 128};
    return y < 4 ? std::array<std::uint8_t, 4>{222, 170, 92, 255}
                 : std::array<std::uint8_t, 4>{44, 60, 78, 255};
  });
  IndexedImage indexed = quantise(cut);
  ASSERT_EQ(indexed.palette.size(), 4u);
  EXPECT_EQ(indexed.palette[0][3], 0) << "translucent entries come first";
  EXPECT_EQ(expand(indexed).rgba, cut.rgba);

  std::string file = (resources / "cut.png").string();
  ASSERT_TRUE(writePng(file, indexed));
  Image back = readImage(file);
  ASSERT_EQ(back.width, 12);
  EXPECT_EQ(back.rgba, cut.rgba) << "the loader reads the palette and its transparency";
}

TEST_F(BakedPictureTest, AGradientKeepsCloseToItsColoursAndItsOpaquePixelsOpaque) {
  // 4,096 colours in a room's soft light, with a fading edge down the right.
  Image soft = picture(64, 64, [](int x, int y) -> std::array<std::uint8_t, 4> {
    std::uint8_t a = x < 48 ? 255 : std::uint8_t(255 - (x - 47) * 15);
    return {std::uint8_t(x * 4), std::uint8_t(y * 4), std::uint8_t(128 + (x - y) / 2), a};
  });
  IndexedImage indexed = quantise(soft);
  EXPECT_LE(indexed.palette.size(), 256u);
  Image back = expand(indexed);
  // The eye sees a patch, not a pixel: the dither keeps each 4 x 4 patch's mean.
  double patchError = 0;
  int worst = 0, opaqueLost = 0, alphaMoved = 0;
  for (int py = 0; py < 64; py += 4) {
    for (int px = 0; px < 64; px += 4) {
      for (int c = 0; c < 3; ++c) {
        int want = 0, got = 0;
        for (int y = py; y < py + 4; ++y) {
          for (int x = px; x < px + 4; ++x) {
            want += soft.at(x, y)[c], got += back.at(x, y)[c];
            if (soft.at(x, y)[3] == 255)
              worst = std::max(worst, std::abs(int(soft.at(x, y)[c]) - int(back.at(x, y)[c])));
          }
        }
        patchError += std::abs(want - got) / 16.0;
      }
    }
  }
  for (std::size_t i = 3; i < soft.rgba.size(); i += 4) {
    opaqueLost += soft.rgba[i] == 255 && back.rgba[i] != 255;
    alphaMoved = std::max(alphaMoved, std::abs(int(soft.rgba[i]) - int(back.rgba[i])));
  }
  EXPECT_LT(patchError / (16 * 16 * 3), 1.5) << "a patch's mean error in a channel, of 255";
  EXPECT_LT(worst, 32) << "no opaque pixel far off";
  EXPECT_EQ(opaqueLost, 0);
  EXPECT_LE(alphaMoved, 16) << "an edge's coverage stays near its own";
}

TEST_F(BakedPictureTest, APngBesideADrawingOfTheSameNameIsThePictureLoaded) {
  write("Image/Items/1/key.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
        "<rect width='8' height='8' fill='#ff0000'/></svg>");
  Sprite drawn;
  drawn.load("Image/Items/1/key");
  EXPECT_EQ(drawn.size, Vec2(8, 8));

  Image baked = picture(6, 4, [](int, int) { return std::array<std::uint8_t, 4>{0, 0, 255, 255}; });
  ASSERT_TRUE(writePng((resources / "Image/Items/1/key.png").string(), quantise(baked)));
  Sprite both;
  both.load("Image/Items/1/key");
  EXPECT_EQ(both.size, Vec2(6, 4));
  ASSERT_TRUE(both.texture);
}

}  // namespace
}  // namespace hf::test
