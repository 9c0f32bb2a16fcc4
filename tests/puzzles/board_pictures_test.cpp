// The swap boards and the sliding-key lock as their zoomed views draw them, on the software
// rasteriser, with a few colours that say the pieces read as what they are. HALFTURN_PUZZLE_SHOTS
// names a folder to write the pictures to.
#include <cstdlib>

#include "../render/render_fixture.h"
#include "puzzle_room_fixture.h"
#include "render/image.h"
#include "render/render_system.h"
#include "render/renderer.h"

namespace hf::test {
namespace {

struct SharedContext : RenderTest {
  static HeadlessContext& get() {
    SetUpTestSuite();
    return *context_;
  }
};

// A wall behind the mechanism, as the room's dressing would stand.
const char* kLeftWall = R"(
  { name = "Wall", position = { 12.05, 10, 0 },
    components = { { type = "MeshRenderer", color = "#4F7C7C", smoothness = 0.2,
                     shape = { kind = "box", size = { 0.5, 20, 24 }, bevel = 0.1 } } } },
)";

class BoardPicture : public PuzzleRoom {
 protected:
  void SetUp() override {
    HeadlessContext& context = SharedContext::get();
    ASSERT_TRUE(context.valid()) << context.error();
    RenderSystem::of(runtime).setScreenSize(540, 960);
    RenderSystem::of(runtime).startDrawing();
    PuzzleRoom::SetUp();
  }
  void TearDown() override {
    RenderSystem::of(runtime).stopDrawing();
    PuzzleRoom::TearDown();
  }
  Image picture(const std::string& name) {
    runtime.frame(1.0 / 60);
    Image image = RenderSystem::of(runtime).renderer()->readPixels();
    if (const char* dir = std::getenv("HALFTURN_PUZZLE_SHOTS"))
      EXPECT_TRUE(writePng(std::string(dir) + "/" + name + ".png", image));
    return image;
  }
  // The picture's colour at a point of an object, given in the object's own coordinates.
  Vec3 color(const Image& image, const std::string& path, Vec3 local = Vec3(0)) {
    Vec3 world = at(path).transform().transformPoint(local);
    Vec3 p = Touch_Control::instance->camera_main->worldToScreenPoint(world);
    const std::uint8_t* px = image.at(int(p.x), image.height - 1 - int(p.y));
    return Vec3(px[0], px[1], px[2]) / 255.0f;
  }
};

TEST_F(BoardPicture, SlidingLock) {
  ASSERT_NE(loadRoom(std::string(R"(
    local room = require "kit.room"
    local sliding = require "kit.puzzles_sliding"
    return room.room { stage = 9, back = {)") +
                     kLeftWall + R"(
      sliding.lock { wall = "left", along = 0, height = 8, cols = 4, rows = 5, exit = 2,
        keys = {
          { main = true, up = true, col = 2, row = 1, length = 2 },
          { up = true, col = 3, row = 2, length = 3 },
          { up = true, col = 1, row = 1, length = 2 },
          { col = 1, row = 4, length = 2 },
          { col = 3, row = 1, length = 2 },
          { col = 1, row = 5, length = 2 },
          { up = true, col = 4, row = 2, length = 3 },
        } },
    } }
  )"),
            nullptr);
  zoomInto("Back/SlidingLock");
  Image image = picture("sliding_lock");
  // The main key is warm brass; an up-and-down key is ivory; an empty cell is dark slate.
  Vec3 main = color(image, "Back/SlidingLock/Keys/MainKey", {0, -0.3f, 0});
  Vec3 ivory = color(image, "Back/SlidingLock/Keys/Key2", {0, 0.3f, 0.3f});
  Vec3 empty = color(image, "Back/SlidingLock/Cells/C1_3");
  EXPECT_GT(main.r, main.b * 1.5f);
  EXPECT_GT(ivory.r, 0.5f);
  EXPECT_LT(empty.r + empty.g + empty.b, 0.9f);
}

}  // namespace
}  // namespace hf::test
