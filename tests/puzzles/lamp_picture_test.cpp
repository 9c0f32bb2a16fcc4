// The symbol locks, lights-out grids and lamp board as the zoomed view draws them, on the
// software rasteriser: what a piece shows reads on the screen.
// (picture_room.h says where the pictures can be written.)
#include "lamp_room_fixture.h"
#include "picture_room.h"
#include "render/image.h"
#include "render/render_system.h"
#include "render/renderer.h"

namespace hf::test {
namespace {

// One picture to take and check. The name does three jobs: it labels the picture, picks the checks
// in the test body, and becomes the test's own name, so it must be unique and hold only letters,
// digits or underscores. Shots other than selectors leave key and ink empty, as their checks use
// fixed paths.
struct Shot {
  const char* name;
  // A Lua expression pasted in as the last child of the back half, so it carries no trailing comma
  // and reaches the kit through the table named kit.
  const char* build;  // a mechanism of the kit, on the right wall of the back half
  const char* spot;
  std::vector<const char*> taps;
  const char* key = "";  // a key whose corner shows its face
  const char* ink = "";  // the symbol it shows, with a solid middle
};
// Without this, a failing case would be printed by GoogleTest as the raw bytes of the struct.
void PrintTo(const Shot& s, std::ostream* os) {
  *os << s.name;
}

class LampPicture : public PictureRoom<LampRoom>, public ::testing::WithParamInterface<Shot> {};

// All shots share one path: build the room with a wall and floor behind the mechanism, zoom in,
// tap, draw, then sample colours at the places of named objects. A name that matches no branch
// below would still be drawn but have no colours checked.
TEST_P(LampPicture, PiecesReadAsWhatTheyShow) {
  const Shot& shot = GetParam();
  // The stage stays 22 for every shot; the mechanism's own kind is set inside the build string.
  ASSERT_NE(loadRoom(std::string(R"(
    local room = require "kit.room"
    local kit = {
      selector = require("kit.puzzles_selector").selector,
      lightsOut = require("kit.puzzles_lightsout").lightsOut,
      lampBoard = require("kit.puzzles_switches").lampBoard,
    }
    return room.room { stage = 22, back = {
      { name = "Wall", position = { 0, 10, -11.95 },
        components = { { type = "MeshRenderer", color = "#4F7C7C", smoothness = 0.2,
                         shape = { kind = "box", size = { 24, 20, 0.5 }, bevel = 0.1 } } } },
      { name = "Floor", position = { 0, -0.25, 0 },
        components = { { type = "MeshRenderer", color = "#7A5A40", smoothness = 0.3,
                         shape = { kind = "box", size = { 24, 0.5, 24 }, bevel = 0.1 } } } },
      )") + shot.build +
                     R"(,
    } }
  )"),
            nullptr);
  zoomInto(shot.spot);
  for (const char* t : shot.taps) {
    tap(t);
    // Each tap gets time to play out, so that the next tap finds the piece at rest and the picture
    // is not taken halfway through a press.
    seconds(1.2);
  }
  // The local variable hides the method of the same name from here on, even in its own
  // initialiser, hence the explicit this.
  Image picture = this->picture(shot.name);

  std::string name = shot.name;
  if (name.starts_with("Selector")) {
    // The symbol shown is dark ink on the light key.
    Vec3 ink = color(picture, shot.ink);
    // The offset moves the sample from the key's centre, where the symbol sits, towards a corner
    // that shows bare face.
    Vec3 face = color(picture, shot.key, {0.22f, -0.22f, -0.07f});
    // The limit is relative, so it follows the lighting of the scene: a face summing to 2.0 needs
    // ink below 1.2.
    EXPECT_LT(ink.r + ink.g + ink.b, 0.6f * (face.r + face.g + face.b));
  } else if (name == "BlueGrid") {
    // Each key's colour, beside the mark of its state: a light ring on blue, a light cross
    // on red, whose middle the ring leaves clear.
    std::string keys = "Back/LightsOut/Slot/Grid/Buttons/";
    // In the start pattern x.x the first key is on and the second off, so B11 should be blue and
    // B12 red without a tap. Sampling 0.2 to the side lands on the key's own colour, outside the
    // ring sampled at 0.15 below.
    Vec3 blue = color(picture, keys + "B11/Button", {0.2f, 0, -0.06f});
    Vec3 red = color(picture, keys + "B12/Button", {0.2f, 0, -0.06f});
    EXPECT_GT(blue.b, blue.r * 1.5f);
    EXPECT_GT(red.r, red.b * 1.5f);
    // A plain sum of the channels, not a weighted brightness; a difference of 0.6 means 0.2 per
    // channel on average.
    auto luma = [](Vec3 c) { return c.r + c.g + c.b; };
    Vec3 ring = color(picture, keys + "B11/Button", {0.15f, 0, -0.07f});
    Vec3 ringMiddle = color(picture, keys + "B11/Button", {0, 0, -0.06f});
    Vec3 cross = color(picture, keys + "B12/Button", {0, 0, -0.07f});
    EXPECT_GT(luma(ring), luma(blue) + 0.6f);
    // The centre is what tells the two marks apart: it stays dark inside the ring, while the cross
    // below is light there.
    EXPECT_LT(luma(ringMiddle), luma(ring) - 0.6f);
    EXPECT_GT(luma(cross), luma(red) + 0.6f);
  } else if (name == "GreenGrid") {
    // The one tap on B22 lights that key and its four side neighbours. B11 is a corner the press
    // does not reach, so it serves as the dark key in the same picture.
    Vec3 lit = color(picture, "Back/LightsOut/Buttons/B22/Face");
    Vec3 dark = color(picture, "Back/LightsOut/Buttons/B11/Face");
    EXPECT_GT(lit.g, 0.5f);
    EXPECT_GT(lit.g, dark.g + 0.3f);
  } else if (name == "LampBoard") {
    // S1 flips lamps 1, 2 and 6, and S3 flips 10, 11 and 12. L1 is therefore flipped once and
    // stays lit; S4, which is also wired to it, is not tapped.
    Vec3 lamp = color(picture, "Back/LampBoard/Lamps/L1");
    EXPECT_GT(lamp.g, 0.5f);
    EXPECT_GT(lamp.g, lamp.r * 1.5f);
  }
}

// The ink path must name the symbol that shows once the taps are done. In Selector22 two taps take
// Sel2 from sun past moon to star. Selector21 taps Sel1 but samples Sel2, which should still show
// sun. Selector25 starts from its own start list, so Sel1 shows cross, and its symbols sit
// directly under the key with no Symbols level in the path.
INSTANTIATE_TEST_SUITE_P(
    Kit, LampPicture,
    ::testing::Values(Shot{"Selector22",
                           R"(kit.selector { kind = 22, wall = "right", along = 0, height = 8,
                               symbols = { "sun", "moon", "star", "heart", "diamond" },
                               answer = { "moon", "star", "heart", "diamond" } })",
                           "Back/Selector",
                           {"Back/Selector/Sel1", "Back/Selector/Sel2", "Back/Selector/Sel2"},
                           "Back/Selector/Sel2",
                           "Back/Selector/Sel2/Symbols/star"},
                      Shot{"Selector16",
                           R"(kit.selector { kind = 16, wall = "right", along = 0, height = 8,
                               symbols = { "sun", "moon", "star", "triangle" },
                               answer = { hearts = { "moon", "star", "sun", "sun" },
                                          diamonds = { "moon", "moon", "moon", "moon" } } })",
                           "Back/Selector",
                           {},
                           "Back/Selector/Hearts/Sel1",
                           "Back/Selector/Hearts/Sel1/Symbols/sun"},
                      Shot{"Selector25",
                           R"(kit.selector { kind = 25, wall = "right", along = 0, height = 8,
                               symbols = { "ring", "moon", "cross", "star", "triangle", "sun" },
                               answer = { "sun", "moon", "star", "cross", "ring", "triangle" },
                               start = { "cross", "moon", "triangle", "star", "sun", "ring" } })",
                           "Back/Selector",
                           {},
                           "Back/Selector/Sel1",
                           "Back/Selector/Sel1/cross"},
                      Shot{"Selector21",
                           R"(kit.selector { kind = 21, wall = "right", along = 0, height = 8,
                               symbols = { "sun", "moon", "star", "heart" },
                               answer = { "moon", "star", "heart" } })",
                           "Back/Selector",
                           {"Back/Selector/Sel1"},
                           "Back/Selector/Sel2",
                           "Back/Selector/Sel2/Symbols/sun"},
                      Shot{"BlueGrid",
                           R"(kit.lightsOut { kind = 18, wall = "right", along = 0, height = 8,
                                start = { "x.x", "...", "x.x" } })",
                           "Back/LightsOut",
                           {}},
                      Shot{"GreenGrid",
                           R"(kit.lightsOut { kind = 30, position = { 2, 0, -6 } })",
                           "Back/LightsOut",
                           {"Back/LightsOut/Buttons/B22"}},
                      Shot{"LampBoard",
                           R"(kit.lampBoard { wall = "right", along = 0, height = 8, lamps = 12,
                                wiring = { { 1, 2, 6 }, { 2, 3, 4, 5, 7, 8, 9, 10 },
                                           { 10, 11, 12 }, { 1, 12 } } })",
                           "Back/LampBoard",
                           {"Back/LampBoard/S1", "Back/LampBoard/S3"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hf::test
