// The portrait gallery's board of six tokens, as the room's template builds it. The moves are
// not modelled: for every way six tokens can fill the twelve sockets, each token is tapped and
// the sockets its real scans offer are read from the board. A search over the states (which
// socket each token stands on) under those moves then shows that the room's start is 8 to 14
// moves from home and that every state the moves reach still leads home, so no run of moves
// traps the player. The shortest way home is then played by taps on the real tokens and
// sockets, and it must solve the board.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "puzzles/Puzzle/Puzzle_S29_Locker_Manager.h"
#include "puzzles/Puzzle/Puzzle_S29_Locker_Puzzle.h"
#include "room/MyEventCtrl.h"
#include "room/TurnRoom.h"
#include "scene/transform.h"
#include "turning_fixture.h"

namespace hf::test {
namespace {

constexpr int kRows = 3, kColumns = 4, kCells = kRows * kColumns, kPieces = 6;
using Mask = std::uint16_t;
// The socket each token stands on.
using State = std::array<int, kPieces>;

int encode(const State& s) {
  int code = 0;
  for (int cell : s)
    code = code * kCells + cell;
  return code;
}

Mask occupied(const State& s) {
  Mask m = 0;
  for (int cell : s)
    m |= Mask(1u << cell);
  return m;
}

std::string cellName(int cell) {
  return std::to_string(cell / kColumns + 1) + "_" + std::to_string(cell % kColumns + 1);
}

class GalleryBoard : public TurningRoom {
 protected:
  void SetUp() override {
    TurningRoom::SetUp();
    ASSERT_NE(loadStage(29), nullptr);
    handOver();
    turnRoom();
    // As the frames hung in order leave it once the cabinet's doors have swung open.
    component<MyEventCtrl>("Front/CabinetTap").Set_Collider(false);
    component<MyEventCtrl>("Front/Board").Set_Collider(true);
    ASSERT_EQ(view(), TurnRoom::VIEW::Front);
    zoomInto("Front/Board");
    manager = Puzzle_S29_Locker_Manager::instance.get();
    ASSERT_NE(manager, nullptr);
    for (int cell = 0; cell < kCells; ++cell)
      slots[cell] = &at(slotPath(cell)).transform();
    for (int i = 0; i < kPieces; ++i) {
      pieces[i] = &component<Puzzle_S29_Locker_Puzzle>(piecePath(i));
      for (int cell = 0; cell < kCells; ++cell)
        if (pieces[i]->transform_obj.get() == slots[cell]) home[i] = cell;
    }
    // A token at rest stands one lift behind its socket, toward the wall.
    start = observe();
    rest = pieces[0]->transform().position() - slots[start[0]]->position();
  }

  static std::string slotPath(int cell) { return "Front/Board/Slots/S" + cellName(cell); }
  static std::string piecePath(int i) { return "Front/Board/Piece" + std::to_string(i + 1); }

  // The tokens as they stand: each on the socket nearest it across the board's face.
  State observe() {
    State s{};
    for (int i = 0; i < kPieces; ++i) {
      Vec3 p = pieces[i]->transform().position();
      float nearest = 1e9f;
      for (int cell = 0; cell < kCells; ++cell) {
        Vec3 d = slots[cell]->position() - p;
        float across = d.y * d.y + d.z * d.z;
        if (across < nearest) nearest = across, s[i] = cell;
      }
    }
    return s;
  }

  // The sockets a token's own scan offers when the tokens fill `cells`: the token is tapped as
  // a player would lift it, read, and put straight back.
  std::array<Mask, kCells> offersFor(Mask cells) {
    std::array<Mask, kCells> out{};
    std::vector<int> filled;
    for (int cell = 0; cell < kCells; ++cell)
      if (cells & (1u << cell)) filled.push_back(cell);
    for (int i = 0; i < kPieces; ++i)
      pieces[i]->transform().setPosition(slots[filled[i]]->position() + rest);
    for (int i = 0; i < kPieces; ++i) {
      Puzzle_S29_Locker_Puzzle& p = *pieces[i];
      Vec3 at = p.transform().position();
      p.DoEvent(at);
      for (auto& slot : manager->position_objs)
        for (int cell = 0; cell < kCells; ++cell)
          if (slot.get() == slots[cell]) out[filled[i]] |= Mask(1u << cell);
      p.moveTween.kill();
      p.transform().setPosition(at);
      p.isSelect = false;
      p.SetMarker(false);
      p.ClearHits();
      manager->HighlightOffered(false);
      manager->position_objs.clear();
      manager->check_obj.clear();
      manager->isMoving = false;
    }
    return out;
  }

  Puzzle_S29_Locker_Manager* manager = nullptr;
  std::array<Transform*, kCells> slots{};
  std::array<Puzzle_S29_Locker_Puzzle*, kPieces> pieces{};
  State home{}, start{};
  Vec3 rest{0};
};

TEST_F(GalleryBoard, StartsEightToFourteenMovesFromHomeAndNoMovesTrapThePlayer) {
  // The offers of every filling of the sockets, measured on the board.
  std::vector<std::array<Mask, kCells>> offers(1u << kCells);
  for (unsigned m = 0; m < offers.size(); ++m)
    if (std::popcount(m) == kPieces) offers[m] = offersFor(Mask(m));
  for (int i = 0; i < kPieces; ++i)
    pieces[i]->transform().setPosition(slots[start[i]]->position() + rest);
  frames(1);

  // Every state's distance home, searched back from home: a state leads to s when one token
  // of it, standing where s has a free socket, is offered its place in s.
  std::vector<std::int16_t> dist(std::size_t(std::pow(kCells, kPieces)), -1);
  dist[encode(home)] = 0;
  std::deque<State> queue{home};
  int furthest = 0;
  while (!queue.empty()) {
    State s = queue.front();
    queue.pop_front();
    Mask cells = occupied(s);
    for (int i = 0; i < kPieces; ++i) {
      for (int from = 0; from < kCells; ++from) {
        if (cells & (1u << from)) continue;
        State before = s;
        before[i] = from;
        if (!(offers[occupied(before)][from] & (1u << s[i]))) continue;
        auto& d = dist[encode(before)];
        if (d >= 0) continue;
        d = std::int16_t(dist[encode(s)] + 1);
        furthest = std::max<int>(furthest, d);
        queue.push_back(before);
      }
    }
  }
  int moves = dist[encode(start)];
  std::ostringstream far;
  far << "the furthest state is " << furthest << " moves from home";
  // Starts that would do, for whoever sets the board: 11 moves out, no token at home.
  for (std::size_t code = 0; code < dist.size() && moves != std::clamp(moves, 8, 14); ++code) {
    if (dist[code] != 11) continue;
    State s{};
    for (int i = kPieces - 1, c = int(code); i >= 0; --i, c /= kCells)
      s[i] = c % kCells;
    bool away = true;
    for (int i = 0; i < kPieces; ++i)
      away = away && s[i] != home[i];
    if (!away || (code % 97) != 0) continue;
    far << "\n  a start 11 moves out:";
    for (int i = 0; i < kPieces; ++i)
      far << " " << cellName(s[i]);
  }
  ASSERT_GE(moves, 0) << "the start cannot reach home; " << far.str();
  EXPECT_GE(moves, 8) << far.str();
  EXPECT_LE(moves, 14) << far.str();
  for (int i = 0; i < kPieces; ++i)
    EXPECT_NE(start[i], home[i]) << "token " << i + 1 << " starts at home";

  // Every state reached from the start still leads home.
  std::vector<bool> seen(dist.size());
  seen[encode(start)] = true;
  queue = {start};
  int reached = 0;
  while (!queue.empty()) {
    State s = queue.front();
    queue.pop_front();
    ++reached;
    ASSERT_GE(dist[encode(s)], 0) << "a state the moves reach has no way home";
    Mask cells = occupied(s);
    for (int i = 0; i < kPieces; ++i) {
      for (int to = 0; to < kCells; ++to) {
        if (!(offers[cells][s[i]] & (1u << to))) continue;
        State next = s;
        next[i] = to;
        if (!seen[encode(next)]) seen[encode(next)] = true, queue.push_back(next);
      }
    }
  }
  EXPECT_GT(reached, 1000) << "the board offers too little to explore";

  // The shortest way home, on the real tokens.
  State s = start;
  for (int left = moves; left > 0; --left) {
    bool moved = false;
    for (int i = 0; i < kPieces && !moved; ++i) {
      for (int to = 0; to < kCells && !moved; ++to) {
        if (!(offers[occupied(s)][s[i]] & (1u << to))) continue;
        State next = s;
        next[i] = to;
        if (dist[encode(next)] != left - 1) continue;
        tap(piecePath(i));
        seconds(0.5);
        tap(slotPath(to));
        seconds(1);
        s = next;
        moved = true;
      }
    }
    ASSERT_TRUE(moved);
    ASSERT_EQ(observe(), s) << "a token did not go where its scan offered, " << left << " left";
  }
  seconds(0.2);
  EXPECT_TRUE(at("TokensHome").activeSelf());
}

}  // namespace
}  // namespace hf::test
