// The window rows, turning pieces, item reveals and room props of the kit as the zoomed view
// draws them, on the software rasteriser: each reads as the object it is (ivory faces, brass,
// wood) and nothing of it falls off the screen or under the interface.
// (picture_room.h says where the pictures can be written.)
#include "picture_room.h"
#include "puzzle_room_fixture.h"
#include "render/image.h"
#include "render/render_system.h"
#include "render/renderer.h"

namespace hf::test {
namespace {

struct Shot {
  const char* name;
  const char* lua;  // the mechanism, in a room of stage `stage`, on the back half
  int stage;
  const char* spot;  // the zoom spot under Back/, or the object seen in the room view
  // Points that must show an ivory face, and points that must lie on the screen above the
  // interface's bottom bar, both as paths under the spot.
  std::vector<const char*> ivory;
  std::vector<const char*> onScreen;
  bool zoom = true;  // else seen from the room view
};
void PrintTo(const Shot& s, std::ostream* os) {
  *os << s.name;
}

class MechanismPicture : public PictureRoom<PuzzleRoom>,
                         public ::testing::WithParamInterface<Shot> {};

TEST_P(MechanismPicture, ReadsAsACraftedObject) {
  const Shot& s = GetParam();
  ASSERT_NE(loadRoom(std::string(R"(
    local room = require "kit.room"
    local events = require "kit.events"
    local rows = require "kit.puzzles_rows"
    local reveals = require "kit.puzzles_reveals"
    local rotary = require "kit.puzzles_rotary"
    local props = require "kit.puzzles_props"
    return room.room { stage = )") +
                     std::to_string(s.stage) +
                     R"(, back = {
      { name = "Wall", position = { 0, 10, -11.95 },
        components = { { type = "MeshRenderer", color = "#4F7C7C", smoothness = 0.2,
                         shape = { kind = "box", size = { 24, 20, 0.5 } } } } },
      { name = "Side", position = { 11.95, 10, 0 },
        components = { { type = "MeshRenderer", color = "#4F7C7C", smoothness = 0.2,
                         shape = { kind = "box", size = { 0.5, 20, 24 } } } } },
      )" + s.lua + R"(
    } }
  )"),
            nullptr);
  std::string spot = std::string("Back/") + s.spot;
  if (s.zoom) zoomInto(spot);
  seconds(0.5);
  Image picture = this->picture(s.name);
  for (const char* path : s.ivory) {
    // Near a corner of the face, clear of what is drawn on it.
    Vec3 corner = at(spot + "/" + path).transform().transformPoint({0.15f, -0.15f, -0.05f});
    Vec3 p = Touch_Control::instance->camera_main->worldToScreenPoint(corner);
    Vec3 c = color(picture, Vec2(p.x, p.y));
    EXPECT_GT(c.r, 0.5f) << path;
    EXPECT_GT(c.r, c.b) << path;
  }
  for (const char* path : s.onScreen) {
    Vec2 p = screenPoint(spot + "/" + path);
    EXPECT_GT(p.x, 20) << path;
    EXPECT_LT(p.x, 520) << path;
    EXPECT_GT(p.y, 330) << path << " lies under the bottom bar";
    EXPECT_LT(p.y, 840) << path << " lies under the gold counter";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kit, MechanismPicture,
    ::testing::Values(
        Shot{"tile_rows",
             R"(rows.tileRows { stage = 13, wall = "right", along = 0, height = 8,
                  rows = { { "star", "circle", "square", "diamond", "triangle", "cross", "ring" },
                           { "1", "2", "3", "4", "5", "6", "7" },
                           { "ring", "cross", "triangle", "diamond", "square", "circle", "star" } },
                  targets = { { 1, 3, 3 }, { 2, 5, 3 }, { 3, 6, 4 } } },)",
             13,
             "TileRows",
             {"Rows/Row1/T4/Face", "Rows/Row3/T5/Face"},
             {"Row1Left", "Row1Right", "Row3Left", "Row3Right", "Flap"}},
        Shot{"tile_lines",
             R"(rows.tileLines { wall = "left", along = 0, height = 9,
                  lines = { { "1", "2", "3", "4", "5", "6", "7", "8" },
                            { "star", "circle", "square", "diamond", "triangle", "cross", "ring",
                              "star" },
                            { "8", "7", "6", "5", "4", "3", "2", "1" },
                            { "ring", "cross", "triangle", "diamond", "square", "circle", "star",
                              "ring" } } },)",
             16,
             "TileLines",
             {"Lines/Line1/T3/Face"},
             {"Line1Up", "Line4Up", "Line1Down", "Line4Down"}},
        Shot{"key_box",
             R"(reveals.keyBox { wall = "right", along = 0, height = 7,
                                 slots = { 1401, 1402, 1403 } },)",
             14,
             "KeyBox",
             {},
             {"Slot1", "Slot3", "Cover"}},
        Shot{"knobs",
             R"(rotary.knobs { wall = "right", along = 0, height = 8,
                               answer = { 3, 1, 4, 5, 2 }, start = { 0, 1, 2, 3, 4 } },)",
             24,
             "Knobs",
             {},
             {"Knob1/Grip", "Knob5/Grip"}},
        Shot{"blocks",
             R"(rotary.blocks { wall = "right", along = 0, height = 8,
                                answer = { 0, 2, 1, 3 }, start = { 0, 1, 2, 3 } },)",
             15,
             "Blocks",
             {},
             {"Blocks/Block1/Handle", "Blocks/Block4/Handle"}},
        Shot{"wheels",
             R"(rotary.wheels { wall = "right", along = 0, height = 8, answer = { 2, 4, 1, 3 },
                                symbols = { "star", "circle", "square", "cross" },
                                start = { 1, 2, 3, 4 } },)",
             27,
             "Wheels",
             {},
             {"Wheel1", "Wheel4"}},
        Shot{"dice",
             R"(rotary.dice { wall = "right", along = 0, height = 8, answer = { 3, 5, 1, 2 },
                              start = { 1, 2, 3, 4 } },)",
             19,
             "Dice",
             {},
             {"Dice/Die1", "Dice/Die4"}},
        Shot{"dice_rows",
             R"(rotary.diceRows { wall = "right", along = 0, height = 8, back = { 2, 6, 4 },
                                  front = { 1, 1, 5 } },)",
             20,
             "DiceRows",
             {},
             {"BackDice/Die1", "FrontDice/Die3"}},
        Shot{"props",
             R"(props.turnSign { wall = "left", along = 5, height = 12 },
                props.slidePanel { wall = "right", along = -6, height = 5 },
                props.lightButton { wall = "right", along = 3, height = 7, leds = 5, count = 3 },
                props.clock { wall = "right", along = -1, height = 13,
                              watch = { "Back/Wall", "Back/Side" } },)",
             32,
             "Clock",
             {},
             {},
             false},
        Shot{"lever",
             R"(props.lever { wall = "left", along = -2, height = 6, hatch = { 2, 0, 2 } },)",
             32,
             "Lever",
             {},
             {"Handle"}},
        Shot{"color_stand",
             R"(reveals.colorStand { position = { 4, 0, -5 } },)",
             15,
             "ColorStand",
             {},
             {},
             false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hf::test
