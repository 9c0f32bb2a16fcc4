// The swap boards and the sliding-key lock as their zoomed views draw them, on the software
// rasteriser, with a few colours that say the pieces read as what they are.
// (picture_room.h says where the pictures can be written.)
#include "picture_room.h"
#include "puzzle_room_fixture.h"
#include "render/image.h"
#include "render/render_system.h"
#include "render/renderer.h"
#include "sliding_lock_room.h"

namespace hf::test {
namespace {

// A wall behind the mechanism, as the room's dressing would stand.
const char* kLeftWall = R"(
  { name = "Wall", position = { 12.05, 10, 0 },
    components = { { type = "MeshRenderer", color = "#4F7C7C", smoothness = 0.2,
                     shape = { kind = "box", size = { 0.5, 20, 24 }, bevel = 0.1 } } } },
)";

class BoardPicture : public PictureRoom<PuzzleRoom> {};

TEST_F(BoardPicture, SlidingLock) {
  ASSERT_NE(loadRoom(slidingLockRoom("{}", kLeftWall)), nullptr);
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

TEST_F(BoardPicture, FrameBoard) {
  ASSERT_NE(loadRoom(std::string(R"(
    local room = require "kit.room"
    local swaps = require "kit.puzzles_swaps"
    return room.room { stage = 29, back = {)") +
                     kLeftWall + R"(
      swaps.frames { wall = "left", along = 0, height = 9,
                     pictures = { "moon", "flower", "sunset", "mountain" },
                     answer = { "sunset", "moon", "mountain", "flower" } },
    } }
  )"),
            nullptr);
  seconds(1);
  zoomInto("Back/FrameBoard");
  tap("Back/FrameBoard/Frames/Sunset");
  seconds(1);
  Image image = picture("frame_board");
  // The night sky of the moon's picture is dark blue, the lifted sunset's frame lit warm.
  Vec3 sky = color(image, "Back/FrameBoard/Frames/Moon/Face", {-0.45f, 0.6f, -0.12f});
  EXPECT_GT(sky.b, sky.r);
}

TEST_F(BoardPicture, TileBoard) {
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local swaps = require "kit.puzzles_swaps"
    return room.room { stage = 34, shared = {
      { name = "Table", position = { 2, 1.5, 2 },
        components = { { type = "MeshRenderer", color = "#6E4733", smoothness = 0.3,
                         shape = { kind = "box", size = { 8, 3, 7 }, bevel = 0.07 } } } },
      swaps.tiles { position = { 2, 3, 2 }, numbers = { 2, 1, 3, 2, 3, 1, 3, 1, 2 } },
    } }
  )"),
            nullptr);
  zoomInto("TileBoard");
  tap("TileBoard/Tiles/Tile5");
  seconds(1);
  Image image = picture("tile_board");
  Vec3 block = color(image, "TileBoard/Tiles/Tile1", {0.4f, 0.14f, 0.4f});
  EXPECT_GT(block.b, block.r);  // navy
}

TEST_F(BoardPicture, MoonAndSunBox) {
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local swaps = require "kit.puzzles_swaps"
    return room.room { stage = 17, back = {
      swaps.box { position = { 4, 0, -6 }, moons = { 3, 1, 4, 2 }, suns = { 5, 3, 6, 4 } },
    } }
  )"),
            nullptr);
  seconds(1);
  zoomInto("Back/TileBox");
  tap("Back/TileBox/Lid/Moons/Moon4/Piece");
  seconds(1);
  Image image = picture("moon_sun_box");
  Vec3 full = color(image, "Back/TileBox/Lid/Moons/Moon4/Piece", {0, 0, 0.14f});
  EXPECT_GT(full.r, 0.55f);  // the full moon's ivory
}

TEST_F(BoardPicture, OpenedBox) {
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local swaps = require "kit.puzzles_swaps"
    return room.room { stage = 17, back = {
      swaps.box { position = { 4, 0, -6 }, moons = { 1, 2, 3, 4 }, suns = { 3, 4, 5, 6 } },
    } }
  )"),
            nullptr);
  seconds(1);
  zoomInto("Back/TileBox");
  for (int i = 0; i < 2; ++i) {
    tap("Back/TileBox/Lid/Moons/Moon1/Piece");
    tap("Back/TileBox/Lid/Moons/Moon2/Piece");
    seconds(1.5);
  }
  seconds(1.5);
  // Open, the brass key lies on the lining.
  Image image = picture("opened_box");
  Vec3 key = color(image, "Back/TileBox/Key/Shape", {0.15f, 0.05f, 0});
  EXPECT_GT(key.r, key.b * 1.5f);
}

}  // namespace
}  // namespace hf::test
