// The dials, panels, row and figures of the kit as their zoomed views draw them, on the software
// rasteriser: each label reads against its piece, and the lamps glow their colour at rest.
// (picture_room.h says where the pictures can be written.)
#include "picture_room.h"
#include "puzzle_room_fixture.h"
#include "render/image.h"
#include "render/render_system.h"
#include "render/renderer.h"

namespace hf::test {
namespace {

// One row of the table: a mechanism to build alone in a plain room, and the two places in its
// picture whose brightness is compared.
struct Shot {
  const char* name;
  const char* spot;   // its path in the room
  const char* build;  // the Lua that builds it, in `back` (or `shared` for the figures)
  // Must agree with `spot`: a mechanism in `back` is found under "Back/", while the shared figures
  // are found at "Figures".
  bool shared;
  const char* label;  // a label to read, and the face behind it (paths from the spot)
  Vec3 labelPoint;    // the middle of the label, in its object's coordinates
  // The samples reach this far from labelPoint in x and y, so it should stay within the label's
  // strokes and their near surroundings.
  float labelHalf;    // and half its size
  const char* face;
  // Has to lie clear of the label, or ink would be compared with ink. On the dials it is 0.17
  // across and 0.22 down, outside the 0.1 that the label's samples cover.
  Vec3 facePoint;
};
// GoogleTest finds this by the argument's namespace, so it must stay beside Shot; without it a
// failure prints the struct's raw bytes.
void PrintTo(const Shot& s, std::ostream* os) {
  *os << s.name;
}

// The room fixture is already a GoogleTest test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OrderedPicture : public PictureRoom<PuzzleRoom>,
                       public ::testing::WithParamInterface<Shot> {};

// Weighs the channels by how bright they look to the eye. The weights add up to 1, so black gives
// 0, white 1 and pure green 0.7152.
float luma(Vec3 c) {
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST_P(OrderedPicture, LabelsReadAgainstTheirPieces) {
  const Shot& s = GetParam();
  // The walls give the mechanisms a backdrop, and Lid is an empty object for the dials whose
  // `opens` names it. The text ends in a comma so that the mechanism can follow it in the same Lua
  // table.
  std::string walls = R"(
      { name = "WallR", position = { 0, 10, -11.95 },
        components = { { type = "MeshRenderer", color = "#4F7C7C", smoothness = 0.2,
                         shape = { kind = "box", size = { 24, 20, 0.5 }, bevel = 0.1 } } } },
      { name = "WallL", position = { 11.95, 10, 0 },
        components = { { type = "MeshRenderer", color = "#4F7C7C", smoothness = 0.2,
                         shape = { kind = "box", size = { 0.5, 20, 24 }, bevel = 0.1 } } } },
      { name = "Lid", position = { 4, 3, -10 } },)";
  // Half a unit thick and centred at -0.25, so its top lies at height 0, where the figures stand.
  std::string floor = R"(
      { name = "Floor", position = { 0, -0.25, 0 },
        components = { { type = "MeshRenderer", color = "#AE8358", smoothness = 0.3,
                         shape = { kind = "box", size = { 24, 0.5, 24 }, bevel = 0.05 } } } },)";
  // Lua allows a comma after a table's last entry, so this fits whether or not anything follows.
  std::string mechanism = std::string(s.build) + ",";
  // The names `dial` and `seq` must be declared here because the `build` strings use them. The
  // mechanism goes into exactly one of the two lists.
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local dial = require "kit.puzzles_dial"
    local seq = require "kit.puzzles_sequence"
    return room.room { stage = 13, back = {)" +
                     walls + (s.shared ? "" : mechanism) + "}, shared = {" + floor +
                     (s.shared ? mechanism : "") + "} }"),
            nullptr);
  // The zoom comes before the picture because the sample points are later projected through the
  // same camera.
  zoomInto(s.spot);
  Image picture = this->picture(s.name);

  // The ink: the darkest (or, on a dark face, the lightest) point of the label's middle.
  float face = luma(color(picture, std::string(s.spot) + "/" + s.face, s.facePoint));
  // Starts with no contrast at all, so a label that is not drawn leaves ink equal to face and
  // fails below.
  float ink = face;
  // Nine by nine points across the label. With a half size of 0.1 they are 0.025 apart, close
  // enough for some to land on a thin stroke.
  for (int i = -4; i <= 4; ++i) {
    for (int j = -4; j <= 4; ++j) {
      Vec3 local = s.labelPoint + Vec3(i, j, 0) * (s.labelHalf / 4);
      float l = luma(color(picture, std::string(s.spot) + "/" + s.label, local));
      // Keeps the sample furthest from the face either way: with a face of 0.8, samples of 0.7 and
      // 0.2 leave 0.2.
      if (std::abs(l - face) > std::abs(ink - face)) ink = l;
    }
  }
  EXPECT_GT(std::abs(face - ink), 0.3f) << "ink " << ink << ", face " << face;
}

// For the figures there is no printed label: a point on F2 is compared with one on F1.
const Shot kShots[] = {
    {"dials13",
     "Back/Dials",
     R"(dial.dials { kind = 13, wall = "right", along = -2, height = 8, answer = "4821",
                     opens = "Back/Lid" })",
     false,
     "D1/Label",
     {0.0f, 0.0f, 0},
     0.1f,
     "D1",
     {0.17f, -0.22f, -0.08f}},
    {"dials18",
     "Back/Dials",
     R"(dial.dials { kind = 18, wall = "right", along = -2, height = 8, answer = "4821",
                     opens = "Back/Lid" })",
     false,
     "D2/Label",
     {0.0f, 0.0f, 0},
     0.1f,
     "D2",
     {0.17f, -0.22f, -0.08f}},
    {"dials26",
     "Back/Dials",
     R"(dial.dials { kind = 26, wall = "right", along = -2, height = 8, answer = "4821" })",
     false,
     "D3/Label",
     {0.0f, 0.0f, 0},
     0.1f,
     "D3",
     {0.17f, -0.22f, -0.08f}},
    {"wheels",
     "Back/Wheels",
     R"(dial.wheels { wall = "left", along = -2, height = 8, answer = "3371", start = "1111" })",
     false,
     "W1/Label",
     {0.0f, 0.0f, 0},
     0.1f,
     "W1",
     {0.16f, 0.2f, -0.3f}},
    {"panel12",
     "Back/Panel",
     R"(seq.panel { kind = 12, wall = "right", along = -2, height = 8,
                    symbols = { "1", "2", "3", "4" }, answer = { "2", "4", "1", "3", "3", "2" } })",
     false,
     "B1/Label",
     {0.0f, 0.0f, 0},
     0.1f,
     "B1",
     {0.15f, -0.12f, -0.08f}},
    {"panel28",
     "Back/Panel",
     R"(seq.panel { kind = 28, wall = "right", along = -2, height = 8,
                    symbols = { "1", "2", "3", "4", "5" }, answer = { "2", "3", "4", "1", "5" } })",
     false,
     "B1/Cap/Label",
     {0.0f, 0.0f, 0},
     0.1f,
     "B1/Cap",
     {0.15f, -0.12f, -0.08f}},
    {"panel32",
     "Back/Panel",
     R"(seq.panel { kind = 32, wall = "right", along = -2, height = 8,
                    symbols = { "1", "2", "3" }, answer = { "3", "1", "2", "2" } })",
     false,
     "B1/Label",
     {0.0f, 0.0f, 0},
     0.1f,
     "B1",
     {0.15f, -0.12f, -0.08f}},
    {"row21",
     "Back/Row",
     R"(seq.row { wall = "left", along = -2, height = 8, symbols = { "A", "B", "C", "D" },
                  answer = { "C", "A", "D", "B" } })",
     false,
     "Lock/BA/Label",
     {0.0f, 0.0f, 0},
     0.1f,
     "Lock/BA",
     {0.15f, -0.12f, -0.08f}},
    {"figures11",
     "Figures",
     R"(seq.figures { position = { 0, 0, 0 }, turn = 45,
                      pieces = { "rook", "knight", "bishop", "queen", "king" },
                      answer = { 3, 1, 5, 2, 4 } })",
     true,
     "Figure/F2",
     {0, 1.0f, 0},
     0.05f,
     "Figure/F1",
     {0, 0.8f, 0}},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Kit, OrderedPicture, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hf::test
