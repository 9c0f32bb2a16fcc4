// The tile rows and lines of the kit, played by touches on their arrow buttons from the zoomed
// view: the ring order, the window, the target volumes, the locks and the solve.
#include "puzzles/Stage_013/Puzzle_S13_Locker_Manager2.h"
#include "puzzles/Stage_013/Puzzle_S13_Locker_Puzzle2.h"
#include "puzzles/Stage_016/Puzzle_S16_Locker_Manager.h"
#include "scene/transform.h"
#include "turning_puzzle_room.h"

namespace hf::test {
namespace {

// The tiles' names in ring order, and the ring positions that show their face.
std::string ring(const puzzle::TileRow& row) {
  std::string out;
  for (auto& t : row)
    out += t->object().name() + " ";
  return out;
}
std::vector<int> faceUp(const puzzle::TileRow& row) {
  std::vector<int> out;
  for (std::size_t i = 0; i < row.size(); ++i)
    if (row[i]->object().child(0).activeSelf()) out.push_back(int(i));
  return out;
}

class RowsTest : public TurningPuzzleRoom, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    TurningPuzzleRoom::SetUp();
    std::string stage = std::to_string(GetParam());
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local rows = require "kit.puzzles_rows"
      local r = { "star", "circle", "square", "diamond", "triangle", "cross", "ring" }
      return room.room { stage = )" +
                       stage +
                       R"(, back = {
        rows.tileRows { stage = )" +
                       stage + R"(, wall = "right", along = 3, height = 8,
                        rows = { r, r, r }, targets = { { 1, 3, 3 }, { 2, 5, 3 }, { 3, 6, 4 } },
                        solved = { { type = "TestStepCount" } } },
      } }
    )"),
              nullptr);
    rows = at("Back/TileRows").getComponent<Puzzle_S13_Locker_Manager2>();
    ASSERT_NE(rows, nullptr);
    zoomInto("Back/TileRows");
  }
  // A touch on a button, then the time its press and slide take.
  void slide(const std::string& button) {
    tap("Back/TileRows/" + button);
    seconds(0.7);
  }
  // The button of a row that moves its tiles up the ring (toward world +x).
  std::string growing(int row) {
    auto* b = at("Back/TileRows/Row" + std::to_string(row) + "Left")
                  .getComponent<Puzzle_S13_Locker_Puzzle2>();
    return "Row" + std::to_string(row) + (b->isRight ? "Left" : "Right");
  }
  std::string shrinking(int row) {
    std::string g = growing(row);
    return g.ends_with("Left") ? "Row" + std::to_string(row) + "Right"
                               : "Row" + std::to_string(row) + "Left";
  }
  void playAndSolve() {
    const std::vector<int> window{2, 3, 4, 5, 6};
    std::string start = ring(rows->s_floor);
    EXPECT_EQ(rows->ClearInfo.size(), 2u);  // rows 2 and 3 start on their targets

    // Row 2 off its target and row 1 onto its own: two of three, no solve.
    slide(growing(2));
    EXPECT_EQ(ring(rows->s_floor), "T7 T1 T2 T3 T4 T5 T6 ");
    EXPECT_EQ(faceUp(rows->s_floor), window);
    // Touched again during the press, and during the slide: one step.
    tap("Back/TileRows/" + growing(1));
    tap("Back/TileRows/" + growing(1));
    seconds(0.3);
    tap("Back/TileRows/" + shrinking(1));
    seconds(0.5);
    EXPECT_EQ(ring(rows->f_floor), "T7 T1 T2 T3 T4 T5 T6 ");
    slide(growing(1));
    EXPECT_EQ(ring(rows->f_floor), "T6 T7 T1 T2 T3 T4 T5 ");
    EXPECT_EQ(faceUp(rows->f_floor), window);
    EXPECT_FALSE(rows->isSlider);
    EXPECT_EQ(rows->ClearInfo.size(), 2u);

    // Row 2 back: its ring as it started, and all three on their targets solve the rows.
    slide(shrinking(2));
    EXPECT_EQ(ring(rows->s_floor), start);
    EXPECT_EQ(faceUp(rows->s_floor), window);
    EXPECT_TRUE(rows->isSlider);
  }

  Puzzle_S13_Locker_Manager2* rows = nullptr;
};

TEST_P(RowsTest, ThreeTargetsAtTheEndOfASlideSolveOnce) {
  // The tiles leaving at one end come back at the other, in world x, after a turn of the room.
  turnThereAndBack("Back/TileRows");
  playAndSolve();
  seconds(1);
  int stage = GetParam();
  Object& key = at("Back/TileRows").find("Key") ? at("Back/TileRows/Key") : at("Back/TileRows");
  if (stage == 13) {
    EXPECT_TRUE(key.activeSelf());
    // The flap fell open toward the room, about its own x.
    Vec3 up = at("Back/TileRows/Flap").transform().up();
    Vec3 out = -at("Back/TileRows").transform().forward();
    EXPECT_GT(glm::dot(up, out), 0.95f);
  } else {
    EXPECT_EQ(component<TestStepCount>("Back/TileRows/Solved/Step1").plays, 1);
    EXPECT_EQ(at("Back/TileRows").find("Flap"), nullptr);
  }
  // Solved, the buttons take no touches.
  std::string before = ring(rows->t_floor);
  slide("Row3Left");
  EXPECT_EQ(ring(rows->t_floor), before);
  if (stage == 25) EXPECT_EQ(component<TestStepCount>("Back/TileRows/Solved/Step1").plays, 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

INSTANTIATE_TEST_SUITE_P(Stages, RowsTest, ::testing::Values(13, 25),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

class LinesTest : public TurningPuzzleRoom {};

TEST_F(LinesTest, LinesSlideUpAndDownForAsLongAsTheRoomLasts) {
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local rows = require "kit.puzzles_rows"
    local l = { "1", "2", "3", "4", "5", "6", "7", "8" }
    return room.room { stage = 16, back = {
      rows.tileLines { wall = "left", along = -3, height = 8, lines = { l, l, l, l } },
    } }
  )"),
            nullptr);
  auto& lines = component<Puzzle_S16_Locker_Manager>("Back/TileLines");
  zoomInto("Back/TileLines");
  const std::vector<int> window{1, 2, 3, 4, 5, 6, 7};
  auto topY = [&](const puzzle::TileRow& line) { return line[1]->position().y; };
  float top = topY(lines.t_line);
  for (int round = 0; round < 2; ++round) {
    tap("Back/TileLines/Line3Up");
    seconds(0.7);
    EXPECT_EQ(ring(lines.t_line), "T2 T3 T4 T5 T6 T7 T8 T1 ");
    EXPECT_EQ(faceUp(lines.t_line), window);
    EXPECT_NEAR(topY(lines.t_line), top, 1e-4f);
    tap("Back/TileLines/Line3Down");
    seconds(0.7);
    EXPECT_EQ(ring(lines.t_line), "T1 T2 T3 T4 T5 T6 T7 T8 ");
    EXPECT_EQ(faceUp(lines.t_line), window);
    // Down once more: the last tile comes in at the top, in line with the others.
    tap("Back/TileLines/Line3Down");
    seconds(0.7);
    EXPECT_EQ(ring(lines.t_line), "T8 T1 T2 T3 T4 T5 T6 T7 ");
    EXPECT_NEAR(lines.t_line[1]->position().y - lines.t_line[2]->position().y,
                lines.t_line[2]->position().y - lines.t_line[3]->position().y, 1e-4f);
    tap("Back/TileLines/Line3Up");
    seconds(0.7);
    turnThereAndBack("Back/TileLines");
  }
  EXPECT_FALSE(lines.isSlider);
  EXPECT_EQ(ring(lines.f_line), "T1 T2 T3 T4 T5 T6 T7 T8 ");  // the other lines stood still
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

}  // namespace
}  // namespace hf::test
