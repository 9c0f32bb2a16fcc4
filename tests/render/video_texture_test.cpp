// A video played into a named texture reaches the interface and the 3D view.
#include "render/video_texture.h"
#include "media/video_player.h"
#include "media/video_writer.h"
#include "render/renderer.h"
#include "render/sprite_renderer.h"
#include "render/texture.h"
#include "sprite_renderer_fixture.h"

namespace hf::test {
namespace {

using VideoTextureTest = ScenePictureTest;

// 12 frames at 30 a second of 32 x 48: red over blue for the first half, then all green.
void writeClip(const std::filesystem::path& file) {
  constexpr int w = 32, h = 48;
  auto writer = VideoWriter::open(file.string(), {w, h, 30, 10});
  ASSERT_NE(writer, nullptr);
  std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
  for (int f = 0; f < 12; ++f) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = &rgba[(std::size_t(y) * w + x) * 4];
        bool top = y < h / 2;
        p[0] = f < 6 && top ? 230 : 0;
        p[1] = f < 6 ? 0 : 230;
        p[2] = f < 6 && !top ? 230 : 0;
        p[3] = 255;
      }
    }
    ASSERT_TRUE(writer->write(rgba.data()));
  }
  ASSERT_TRUE(writer->finish());
}

TEST_F(VideoTextureTest, APlayerFillsTheNamedTextureThatImagesAndSpritesShow) {
  writeClip(resources / "clip.mp4");
  // The screen in the room shows the texture by name before any picture has arrived.
  Object* screen = make(R"({ "name": "Screen", "components": [ { "type": "SpriteRenderer",
    "sprite": "video:HintScreen", "size": [2, 0], "lit": false } ] })");
  EXPECT_EQ(screen->getComponent<SpriteRenderer>()->quadSize(), Vec2(2, 2 * 640.0f / 360));
  // The interface shows it too, on the right half of the screen.
  std::shared_ptr<Texture> shown = videoTexture("HintScreen");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(screen->getComponent<SpriteRenderer>()->texture(), shown) << "one texture by name";
  system().addPainter([&](Batch2D& b) { b.image({120, 20, 40, 120}, shown); });

  make(R"({ "name": "Player", "components": [ { "type": "VideoPlayer",
    "url": "clip.mp4", "targetTexture": "HintScreen", "playOnAwake": true } ] })");
  Image p = frame();
  keep(p, "video-first");
  // The player found the texture by name, and its picture is scaled into the 360 x 640 texture.
  EXPECT_EQ(shown->width(), 360);
  Vec3 top = rgb(p, 140, 120), bottom = rgb(p, 140, 40);
  EXPECT_GT(top.r, 0.6f);
  EXPECT_LT(top.b, 0.3f);
  EXPECT_GT(bottom.b, 0.6f);
  EXPECT_LT(bottom.r, 0.3f);
  EXPECT_GT(at(p, {0, 1}).r, 0.6f) << "the screen in the room, top half";
  EXPECT_GT(at(p, {0, -1}).b, 0.6f) << "bottom half";

  // Later pictures wake the kept 3D view, since the room shows the texture.
  for (int i = 0; i < 15; ++i)
    frame();
  p = frame();
  keep(p, "video-later");
  EXPECT_GT(rgb(p, 140, 80).g, 0.6f);
  EXPECT_GT(at(p, {0, 0}).g, 0.6f) << "the room's screen follows the video";
}

}  // namespace
}  // namespace hf::test
