// The keypad as the zoomed view draws it, on the software rasteriser: the display lights the
// segments of what was typed, the keys and the plate read as what they are.
#include "picture_room.h"
#include "puzzle_room_fixture.h"
#include "render/image.h"
#include "render/render_system.h"
#include "render/renderer.h"

namespace hf::test {
namespace {

class KeypadPicture : public PictureRoom<PuzzleRoom> {};

TEST_F(KeypadPicture, ZoomedKeypadShowsWhatWasTyped) {
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local keypad = require("kit.puzzles_keypad").keypad
    return room.room { stage = 6, back = {
      { name = "Wall", position = { 0, 10, -11.95 },  -- its face where the dressing would be
        components = { { type = "MeshRenderer", color = "#4F7C7C", smoothness = 0.2,
                         shape = { kind = "box", size = { 24, 20, 0.5 }, bevel = 0.1 } } } },
      keypad { kind = 6, wall = "right", along = -2, height = 9, answer = "4172" },
    } }
  )"),
            nullptr);
  zoomInto("Back/Keypad");
  tap("Back/Keypad/4");
  seconds(0.4);
  tap("Back/Keypad/7");
  seconds(0.4);
  Image picture = this->picture("keypad");

  // "4" lights its top right bar and leaves its top one dark; the third place shows a dim dash.
  Vec3 lit = color(picture, "Back/Keypad/Display/P1/b");
  Vec3 dark = color(picture, "Back/Keypad/Display/P1/a");
  EXPECT_GT(lit.g, 0.6f);
  EXPECT_GT(lit.g, lit.r * 1.5f);
  EXPECT_LT(dark.g, 0.25f);
  Vec3 dash = color(picture, "Back/Keypad/Display/P3/g");
  EXPECT_GT(dash.g, dark.g + 0.1f);
  EXPECT_LT(dash.g, lit.g);
  // A key's face is light and warm, away from its label.
  Vec3 face = color(picture, "Back/Keypad/1", {0.14f, -0.14f, -0.08f});
  EXPECT_GT(face.r, 0.55f);
  EXPECT_GT(face.r, face.b);
}

}  // namespace
}  // namespace hf::test
