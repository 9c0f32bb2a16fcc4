// The pairs, the cabinet, the colour buttons, the centre switch and the neighbour board as their
// zoomed views draw them, on the software rasteriser, each after a touch that changes it: what
// lights glows in its colour, wood and enamel read as what they are.
// (picture_room.h says where the pictures can be written.)
#include "picture_room.h"
#include "puzzle_room_fixture.h"
#include "render/image.h"
#include "render/render_system.h"
#include "render/renderer.h"

namespace hf::test {
namespace {

const char* kRoom = R"(
  local room = require "kit.room"
  local B = require "kit.puzzles_buttons"
  local board = require("kit.puzzles_neighbour").board
  local function wall(name, position, size)
    return { name = name, position = position,
             components = { { type = "MeshRenderer", color = "#4F7C7C", smoothness = 0.2,
                              shape = { kind = "box", size = size, bevel = 0.1 } } } }
  end
  return room.room { stage = 33, back = {
    wall("RightWall", { 0, 10, -11.95 }, { 24, 20, 0.5 }),
    wall("LeftWall", { 11.95, 10, 0 }, { 0.5, 20, 24 }),
    B.pairs { wall = "right", along = 5, height = 6,
              shapes = { "circle", "x", "square", "circle", "triangle", "square", "x",
                         "triangle" } },
    B.colours { wall = "right", along = -5, height = 6, green = { 1, 5, 9 }, yellow = { 3, 7 } },
    B.doors { wall = "left", along = 6, height = 5, columns = 3,
              doors = { { must = "open" }, { must = "closed", open = true }, {},
                        { must = "open" }, { must = "closed" }, {} } },
    B.switch { wall = "left", along = -7, height = 6, green = { 1, 5, 9 }, yellow = { 3, 7 } },
    board { wall = "left", along = -1, height = 11, rows = 3, columns = 4,
            pieces = { { from = { 1, 1 }, to = { 3, 4 } }, { from = { 1, 2 }, to = { 3, 3 } },
                       { from = { 2, 1 }, to = { 2, 4 } }, { from = { 2, 3 }, to = { 1, 4 } },
                       { from = { 3, 1 }, to = { 1, 3 } }, { from = { 3, 2 }, to = { 2, 2 } } } },
  } }
)";

struct Shot {
  const char* spot;
  std::vector<std::string> taps;  // from the spot, a second apart
  std::string lit;                // an object that glows or shows after the taps
  Vec3 litAt;                     // where on it, in its own coordinates
  std::string warm;               // an object of wood, brass or enamel
  Vec3 warmAt;
};
void PrintTo(const Shot& s, std::ostream* os) {
  *os << s.spot;
}

class ButtonPicture : public PictureRoom<PuzzleRoom>, public ::testing::WithParamInterface<Shot> {};

TEST_P(ButtonPicture, ZoomedMechanismShowsWhatTheTouchesDid) {
  const Shot& s = GetParam();
  ASSERT_NE(loadRoom(kRoom), nullptr);
  std::string spot = std::string("Back/") + s.spot;
  zoomInto(spot);
  for (const std::string& t : s.taps) {
    tap(spot + "/" + t);
    seconds(1);
  }
  Image picture = this->picture(s.spot);

  Vec3 lit = color(picture, spot + "/" + s.lit, s.litAt);
  EXPECT_GT(std::max(lit.g, lit.r), 0.25f) << "what the touches lit is dark";
  Vec3 warm = color(picture, spot + "/" + s.warm, s.warmAt);
  EXPECT_GT(warm.r, warm.b) << "what should be warm is not";
}

INSTANTIATE_TEST_SUITE_P(
    Mechanisms, ButtonPicture,
    ::testing::Values(
        // A lit frame, beside a crate front's slat.
        Shot{"Pairs",
             {"Tiles/Tile1/Front"},
             "Tiles/Tile1",
             {0.44f, 0, 0},
             "Tiles/Tile2/Front",
             {0.15f, 0.29f, -0.05f}},
        // A green button and a yellow one, in the brass of a bezel.
        Shot{"Colours",
             {"Buttons/Green/B1", "Buttons/Yellow/B3", "Buttons/Yellow/B3"},
             "Buttons/Green/B1",
             {},
             "Buttons/Green/B1",
             {0.34f, 0, 0.08f}},
        // An open cubby's lining, beside a shut door's wood.
        Shot{"Cabinet",
             {"Cabinet/D1/Leaf/Door"},
             "Cabinet/D1/Cubby",
             {0.2f, -0.2f, -0.06f},
             "Cabinet/D4/Leaf/Door",
             {0.3f, 0.3f, -0.04f}},
        // The green pattern lit, beside the switch's brass.
        Shot{"CentreSwitch", {"Switch"}, "Lamps/Green/L5", {}, "Switch", {0.3f, 0, -0.07f}},
        // A socket offered to a lifted token, beside a token's enamel.
        Shot{"Board", {"Piece4"}, "Slots/S1_3/Sign", {}, "Piece1", {0, 0.25f, 0}}),
    [](const auto& info) { return std::string(info.param.spot); });

}  // namespace
}  // namespace hf::test
