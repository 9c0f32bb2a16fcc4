// The press panels of the kit (stages 12, 28 and 32), in a room of their own, played by touches
// from the zoomed view: an attempt is judged only at its last press, a wrong one empties and
// blinks red, the right one opens once and later presses change nothing.
#include "puzzle_room_fixture.h"
#include "puzzles/PressSequence.h"
#include "puzzles/PuzzleFrame.h"
#include "render/mesh_renderer.h"
#include "render/sprite_renderer.h"
#include "scene/transform.h"

namespace hf::test {
namespace {

struct PanelCase {
  int kind;
  double failSeconds;  // the failure blink, during which the blocker holds touches
};
void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << "stage " << c.kind;
}

class PressSequenceTest : public PuzzleRoom, public ::testing::WithParamInterface<PanelCase> {
 protected:
  void SetUp() override {
    PuzzleRoom::SetUp();
    ASSERT_NE(loadBackHalf(GetParam().kind, "puzzles_sequence", R"(
        kit.panel { kind = stage, wall = "right", along = -2, height = 8,
                    symbols = { "1", "2", "3", "4" }, answer = { "2", "4", "4", "1", "3", "2" },
                    solved = { { type = "TestStepCount" } } },)"),
              nullptr);
    zoomInto("Back/Panel");
  }
  PressSequenceManager& lock() { return component<PressSequenceManager>("Back/Panel/Lock"); }
  void press(const std::string& buttons) {
    for (char b : buttons) {
      tap("Back/Panel/B" + std::string(1, b));
      seconds(0.3);
    }
  }
  int clears() { return plays("Back/Panel/Solved"); }
  // What the panel's lamp shows: the glow's colour, the bulb's own colour or its glow.
  Color lamp() {
    switch (GetParam().kind) {
      case 12:
        return component<SpriteRenderer>("Back/Panel/Led/Glow").color;
      case 28:
        return component<MeshRenderer>("Back/Panel/Led").material().baseColor;
      default:
        return component<MeshRenderer>("Back/Panel/Led").material().emission;
    }
  }
};

TEST_P(PressSequenceTest, WrongAttemptResetsAndTheRightOneOpensOnce) {
  // A press goes into the wall and comes back to rest.
  Vec3 rest = at("Back/Panel/B1").transform().position();
  tap("Back/Panel/B1");
  tap("Back/Panel/B2");  // while B1 moves: nothing
  float deepest = 0;
  for (int i = 0; i < 18; ++i) {
    frames(1);
    deepest = std::min(deepest, at("Back/Panel/B1").transform().position().z - rest.z);
  }
  EXPECT_NEAR(deepest, -0.08f, 1e-3f);
  EXPECT_NEAR(glm::distance(at("Back/Panel/B1").transform().position(), rest), 0, 1e-4f);
  EXPECT_EQ(lock().count, 1);
  EXPECT_FALSE(lock().isMoving);

  // Five more: the sixth press judges, and only it.
  Color atRest = lamp();
  press("2441");
  EXPECT_EQ(lock().count, 5);
  EXPECT_TRUE(puzzle::sameColor(lamp(), atRest));
  press("3");
  EXPECT_EQ(lock().count, 0);
  EXPECT_TRUE(lock().Clearinfo.empty());
  seconds(GetParam().failSeconds + 0.1);
  EXPECT_EQ(clears(), 0);
  Color red = GetParam().kind == 32 ? atRest : puzzle::kRed;
  EXPECT_TRUE(puzzle::sameColor(lamp(), red));

  press("244132");
  seconds(2.1);
  EXPECT_EQ(clears(), 1);
  Color green = GetParam().kind == 12   ? puzzle::kGreen
                : GetParam().kind == 28 ? Color{0, 3, 0, 3}
                                        : puzzle::kHdrGreen;
  EXPECT_TRUE(puzzle::sameColor(lamp(), green));

  // Solved, the buttons still press, but nothing is judged again.
  press("244132");
  seconds(2.1);
  EXPECT_EQ(lock().count, 12);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

INSTANTIATE_TEST_SUITE_P(Stages, PressSequenceTest,
                         ::testing::Values(PanelCase{12, 2.0}, PanelCase{28, 0.5},
                                           PanelCase{32, 1.1}),
                         ByStage());

}  // namespace
}  // namespace hf::test
