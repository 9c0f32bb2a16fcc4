// The neighbour-move board of the kit on the left wall, played by touches from the zoomed view:
// the tokens' scans are real rays, the homes are told by the tokens' triggers.
#include "puzzle_room_fixture.h"
#include "puzzles/Puzzle/Puzzle_S29_Locker_Manager.h"
#include "puzzles/Puzzle/Puzzle_S29_Locker_Puzzle.h"
#include "render/highlight_effect.h"
#include "room/TurnRoom.h"
#include "scene/transform.h"

namespace hf::test {
namespace {

// Two rows of five. Every token but the first starts at home; the first belongs two sockets
// past its neighbour, and a reach of three scan origins lets it jump over that token standing on
// its own home.
//   row 1:  1 . 2 . .     (2 at home)
//   row 2:  3 4 5 6 .     (all at home)
const char* kBoard = R"(
  local room = require "kit.room"
  local board = require("kit.puzzles_neighbour").board
  return room.room { stage = 29, back = {
    board { wall = "left", along = 1, height = 7, rows = 2, columns = 5,
            rayLength = 2, raySpread = 0.6,
            pieces = { { from = { 1, 1 }, to = { 1, 4 } }, { from = { 1, 3 }, to = { 1, 3 } },
                       { from = { 2, 1 }, to = { 2, 1 } }, { from = { 2, 2 }, to = { 2, 2 } },
                       { from = { 2, 3 }, to = { 2, 3 } }, { from = { 2, 4 }, to = { 2, 4 } } },
            solved = { { type = "TestStepCount" } } },
  } }
)";

class NeighbourBoard : public PuzzleRoom {
 protected:
  void SetUp() override {
    PuzzleRoom::SetUp();
    ASSERT_NE(loadRoom(kBoard), nullptr);
    board = &component<Puzzle_S29_Locker_Manager>("Back/Board/Lock");
    zoomInto("Back/Board");
  }

  void tapSlot(const std::string& slot) { tap("Back/Board/Slots/S" + slot); }
  void tapPiece(int i) {
    tap(piece(i));
    seconds(0.4);
  }
  static std::string piece(int i) { return "Back/Board/Piece" + std::to_string(i); }
  Vec3 restOf(const std::string& slot) {
    // A socket stands in the lifted plane; a token at rest one lift behind it.
    Transform& s = at("Back/Board/Slots/S" + slot).transform();
    return s.position() - s.transformDirection({0, 0, -1}) * 0.6f;
  }
  bool near(Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-3f; }
  std::vector<std::string> offered() {
    std::vector<std::string> out;
    for (auto& s : board->position_objs)
      out.push_back(s->object().name());
    std::sort(out.begin(), out.end());
    return out;
  }
  void zoomOut() {
    PlayScene::tap("Interface/HUD/ZoomBack");
    seconds(1);
  }
  bool lit(const std::string& path) { return component<HighlightEffect>(path).selected(); }
  static std::string lastSfx() { return AudioCtrl::instance->audioSource_sfx->clipPath(); }
  int clears() { return component<TestStepCount>("Back/Board/Solved/Step1").plays; }
  void dragAcross(Vec2 from, Vec2 to) {
    drag(from, to);
    seconds(1);
  }

  Puzzle_S29_Locker_Manager* board = nullptr;
};

TEST_F(NeighbourBoard, TokensGoHomeByOfferedSocketsAndSixAtHomeSolveOnce) {
  // The first step of the scan misses nothing: five tokens already stand at home.
  EXPECT_EQ(board->clear_check.size(), 5u);

  // A token with tokens on both sides and nothing above gets nothing; another one is switched to
  // and the first goes back where it stood.
  Vec3 fifth = at(piece(5)).transform().position();
  tapPiece(5);
  EXPECT_TRUE(lastSfx().ends_with("/sfx_button_plastic_normal")) << lastSfx();
  EXPECT_TRUE(offered().empty());
  EXPECT_TRUE(lit(piece(5) + "/Marker"));
  tapPiece(1);
  EXPECT_TRUE(near(at(piece(5)).transform().position(), fifth));
  EXPECT_FALSE(lit(piece(5) + "/Marker"));
  EXPECT_FALSE(component<Puzzle_S29_Locker_Puzzle>(piece(5)).isSelect);

  // Up and down see only their nearest thing (a token below); the side sees the free socket
  // beside it and, past its neighbour on its own home, the socket after it.
  EXPECT_EQ(offered(), (std::vector<std::string>{"S1_2", "S1_4"}));
  EXPECT_TRUE(lit("Back/Board/Slots/S1_2"));
  EXPECT_FALSE(lit("Back/Board/Slots/S1_5"));

  // Taps that fit nothing: a socket not offered, and an offered one under the interface.
  tapSlot("1_5");
  UI_Block::instance->SetActiveBlock(true);
  tapSlot("1_4");
  UI_Block::instance->SetActiveBlock(false);
  seconds(1);
  EXPECT_EQ(board->check_obj.size(), 1u);
  EXPECT_TRUE(near(at(piece(1)).transform().position(),
                   at("Back/Board/Slots/S1_1").transform().position()));

  // A move that is not home, and back.
  tapSlot("1_2");
  seconds(1);
  EXPECT_TRUE(lastSfx().ends_with("/sfx_equip_normal")) << lastSfx();
  EXPECT_TRUE(near(at(piece(1)).transform().position(), restOf("1_2")));
  EXPECT_FALSE(board->isMoving);
  EXPECT_EQ(clears(), 0);
  tapPiece(1);
  EXPECT_EQ(offered(), (std::vector<std::string>{"S1_1"}));
  tapSlot("1_1");
  seconds(1);

  // Home, over the second token standing on its own.
  tapPiece(1);
  tapSlot("1_4");
  seconds(1);
  EXPECT_TRUE(near(at(piece(1)).transform().position(), restOf("1_4")));
  EXPECT_EQ(board->clear_check.size(), 6u);
  EXPECT_EQ(clears(), 1);
  EXPECT_TRUE(AudioCtrl::instance->audioSource_effect->clipPath().ends_with("/effect_puzzleClear"));

  // Solved, the board takes nothing more.
  Vec3 second = at(piece(2)).transform().position();
  tapPiece(2);
  tapSlot("1_2");
  seconds(1);
  EXPECT_TRUE(near(at(piece(2)).transform().position(), second));
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(NeighbourBoard, HintsFollowTheZoomAndScansHoldAfterTheRoomTurnsThereAndBack) {
  tapPiece(1);
  ASSERT_EQ(offered(), (std::vector<std::string>{"S1_2", "S1_4"}));
  zoomOut();
  ASSERT_FALSE(TurnRoom::instance->isZoom);
  EXPECT_FALSE(lit("Back/Board/Slots/S1_4"));
  EXPECT_FALSE(lit(piece(1) + "/Marker"));
  tap("Back/Board");
  for (int i = 0; i < 60 && !TurnRoom::instance->isZoom; ++i)
    frames(1);
  seconds(0.3);
  EXPECT_FALSE(lit("Back/Board/Slots/S1_4"));
  seconds(0.15);
  EXPECT_TRUE(lit("Back/Board/Slots/S1_4"));
  EXPECT_TRUE(lit(piece(1) + "/Marker"));

  // Put it back by choosing the token that has nowhere to go, then turn the room away and back:
  // the scans along the world's axes find the same sockets.
  tapPiece(5);
  zoomOut();
  // The room's opening starts the turning loop; this room opens with nothing to show.
  TurnRoom::instance->StartTurnRoom();
  Transform& root = *TurnRoom::instance->tr_roomRoot;
  float start = root.eulerAngles().y;
  dragAcross({420, 140}, {60, 140});
  EXPECT_NEAR(std::fmod(root.eulerAngles().y - start + 360, 360.0f), 180, 0.01f);
  dragAcross({420, 140}, {60, 140});
  ASSERT_NEAR(root.eulerAngles().y, start, 0.01f);
  seconds(1);
  zoomInto("Back/Board");
  tapPiece(1);
  EXPECT_EQ(offered(), (std::vector<std::string>{"S1_2", "S1_4"}));
  tapSlot("1_4");
  seconds(1);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

}  // namespace
}  // namespace hf::test
