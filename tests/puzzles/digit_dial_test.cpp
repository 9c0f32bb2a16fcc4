// The digit dials of the kit (stages 13, 18 and 26), in a room of their own, played by touches
// from the zoomed view: digits step and wrap, a dial counts only once a press brings it to its
// answer, one dial moves at a time, and the lock opens once, at the end of the fourth match.
#include "motion/easing.h"
#include "puzzles/DigitDial.h"
#include "puzzles/PuzzleFrame.h"
#include "render/mesh_renderer.h"
#include "render/text_mesh.h"
#include "scene/transform.h"
#include "turning_room_fixture.h"

namespace hf::test {
namespace {

struct DialCase {
  int kind;
  double cycle;    // seconds of one press, in, out and any pause
  double stepsAt;  // seconds after the touch at which the digit has stepped
};
void PrintTo(const DialCase& c, std::ostream* os) {
  *os << "stage " << c.kind;
}

class DigitDialTest : public TurningRoom, public ::testing::WithParamInterface<DialCase> {
 protected:
  void SetUp() override {
    TurningRoom::SetUp();
    ASSERT_NE(loadBackHalf(GetParam().kind, "puzzles_dial", R"(
        { name = "Lid", position = { 4, 3, -10 } },
        kit.dials { kind = stage, wall = "right", along = -2, height = 8,
                    answer = "4821", start = "3019", opens = "Back/Lid",
                    solved = { { type = "TestStepCount" } } },)"),
              nullptr);
    for (int i = 0; i < 4; ++i)
      rest[i] = at("Back/Dials/D" + std::to_string(i + 1)).transform().position();
    zoomInto("Back/Dials");
  }
  DigitDialPuzzle& dial(int i) {
    return component<DigitDialPuzzle>("Back/Dials/D" + std::to_string(i));
  }
  std::string label(int i) { return dial(i)._count->text(); }
  void press(int i, int times = 1) {
    for (int n = 0; n < times; ++n) {
      tap("Back/Dials/D" + std::to_string(i));
      seconds(GetParam().cycle + 0.05);
    }
  }
  DigitDialManager& lock() { return component<DigitDialManager>("Back/Dials/Lock"); }
  // Only the chest's dials have a clear list; the others open their lid or door themselves.
  int clears() {
    Object* step = room->find("Back/Dials/Solved/Step1");
    return step ? step->getComponent<TestStepCount>()->plays : 0;
  }
  Vec3 lidAngles() { return at("Back/Lid").transform().localEulerAngles(); }

  Vec3 rest[4];
};

TEST_P(DigitDialTest, DigitsWrapAndStepWhereTheStageSays) {
  Vec3 rest = at("Back/Dials/D1").transform().position();
  press(1, 10);
  EXPECT_EQ(dial(1).passwordNum, 3);
  EXPECT_EQ(label(1), "3");
  EXPECT_NEAR(glm::distance(at("Back/Dials/D1").transform().position(), rest), 0, 1e-4f);

  press(4);  // 9 steps to 0
  EXPECT_EQ(label(4), "0");

  // The digit steps at the bottom of the press (13, 18) or once back at rest (26).
  tap("Back/Dials/D2");
  seconds(GetParam().stepsAt - 0.05);
  EXPECT_EQ(dial(2).passwordNum, 0);
  seconds(0.1);
  EXPECT_EQ(dial(2).passwordNum, 1);
  // Another dial tapped while this one is still moving does nothing.
  tap("Back/Dials/D3");
  seconds(GetParam().cycle);
  EXPECT_EQ(dial(3).passwordNum, 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_P(DigitDialTest, OpensOnceAtTheEndOfTheFourthMatch) {
  // 3019 to 4821, turned away and back half-way.
  press(1);     // 4
  press(2, 8);  // 8, passing its answer's neighbours
  turnThereAndBack("Back/Dials");
  press(4, 2);  // 1
  EXPECT_EQ(lock().PasswordClear.size(), 3u);
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(
        glm::distance(at("Back/Dials/D" + std::to_string(i)).transform().position(), rest[i - 1]),
        0, 1e-4f);
  EXPECT_FALSE(lock().isMoving);
  EXPECT_EQ(clears(), 0);
  EXPECT_NEAR(lidAngles().x, 0, 1e-3f);

  press(3);  // 2: the fourth match
  seconds(1.2);
  int kind = GetParam().kind;
  if (kind == 26) {
    EXPECT_EQ(clears(), 1);
  } else {
    EXPECT_EQ(clears(), 0);
    Vec3 angles = lidAngles();
    if (kind == 13) EXPECT_NEAR(angles.x, 90, 1.5f);
    if (kind == 18) {
      EXPECT_NEAR(angles.y, 120, 1.5f);
      Color glow = at("Back/Dials/Led").getComponent<MeshRenderer>()->material().emission;
      EXPECT_TRUE(puzzle::sameColor(glow, puzzle::kHdrGreen));
    }
  }
  EXPECT_TRUE(lock().isMoving);

  // Solved, the dials no longer take touches.
  press(1, 2);
  EXPECT_EQ(label(1), "4");
  EXPECT_EQ(clears(), kind == 26 ? 1 : 0);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

INSTANTIATE_TEST_SUITE_P(Stages, DigitDialTest,
                         ::testing::Values(DialCase{13, 0.2, 0.1}, DialCase{18, 0.2, 0.1},
                                           DialCase{26, 0.3, 0.2}),
                         ByStage());

}  // namespace
}  // namespace hf::test
