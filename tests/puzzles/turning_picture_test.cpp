// The turning mechanisms of the kit as their zoomed views draw them, on the software rasteriser,
// on a wall of the room's colour: each reads as the crafted thing it is.
#include "picture_room.h"
#include "puzzle_room_fixture.h"
#include "render/image.h"

namespace hf::test {
namespace {

struct Shot {
  const char* name;
  const char* module;
  const char* call;  // the kit call, hung in the back half
  const char* spot;
  const char* bright;  // an object that must read bright and warm
  Vec3 local{0};       // where on it, in its own coordinates
};
void PrintTo(const Shot& s, std::ostream* os) {
  *os << s.name;
}

class TurningPicture : public PictureRoom<PuzzleRoom>,
                       public ::testing::WithParamInterface<Shot> {};

TEST_P(TurningPicture, ZoomedViewReadsAsItsThing) {
  const Shot& s = GetParam();
  ASSERT_NE(loadRoom(std::string(R"(
    local room = require "kit.room"
    local kit = require "kit.)") +
                     s.module + R"("
    return room.room { stage = 5, back = {
      { name = "Wall", position = { 0, 10, -11.95 },
        components = { { type = "MeshRenderer", color = "#4F6B7C", smoothness = 0.2,
                         shape = { kind = "box", size = { 24, 20, 0.5 }, bevel = 0.1 } } } },
      { name = "LeftWall", position = { 11.95, 10, 0 },
        components = { { type = "MeshRenderer", color = "#5B6F5A", smoothness = 0.2,
                         shape = { kind = "box", size = { 0.5, 20, 24 }, bevel = 0.1 } } } },
      )" + s.call + R"(,
    } }
  )"),
            nullptr);
  zoomInto(s.spot);
  seconds(0.5);
  Image picture = this->picture(s.name);
  Vec3 bright = color(picture, s.bright, s.local);
  EXPECT_GT(bright.r, 150 / 255.0f) << s.bright;
  EXPECT_GT(bright.r, bright.b) << s.bright;
}

INSTANTIATE_TEST_SUITE_P(
    Kit, TurningPicture,
    ::testing::Values(
        Shot{"clocks", "puzzles_dials",
             R"(kit.clocks { wall = "right", along = 1, height = 8, answers = { 3, 6, 1 } })",
             "Back/Clocks", "Back/Clocks/Button2"},
        Shot{"quarters", "puzzles_dials",
             R"(kit.quarters { wall = "right", along = 1, height = 8, answers = { 2, 3, 4, 2 } })",
             "Back/Quarters", "Back/Quarters/Button2"},
        Shot{"rose",
             "puzzles_dials",
             R"(kit.rose { wall = "right", along = 1, height = 9, answers = { 3, 5, 2 } })",
             "Back/Rose",
             "Back/Rose/Body/Frame",
             {1.74f, 0, -0.12f}},
        Shot{"wheels",
             "puzzles_carrier",
             R"(kit.wheels { wall = "left", along = 2, height = 7,
                             start = { 4, 7, 2, 3, 1, 5, 6 } })",
             "Back/Wheels",
             "Back/Wheels/WheelB/Sun",
             {0.1f, 0.1f, 0}},
        Shot{"orrery",
             "puzzles_maze",
             R"(kit.orrery { wall = "right", along = 1, height = 5, gaps = { 60, 300, 120 } })",
             "Back/Orrery",
             "Back/Orrery/Circles/Circle3/Marker",
             {-1.8f, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hf::test
