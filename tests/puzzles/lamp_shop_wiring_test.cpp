// The lamp shop's table, searched as the room's template builds it: from every state of its
// lamps and switches some presses end in a lighting press that leaves exactly nine lit, so no
// state is a dead end; and from the room's own start the fewest presses are four.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "puzzles/Stage_010/Puzzle_S10_Locker_Manager.h"
#include "puzzles/Stage_010/Puzzle_S10_Locker_Puzzle.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"
#include "scene/transform.h"

namespace hf::test {
namespace {

// A board's state: the lit lamps in the low bits, above them each switch's "last step lit" flag.
struct Board {
  int lamps = 0;
  std::vector<std::uint32_t> wiring;  // the lamps each switch flips
  std::uint32_t startLit = 0, startFlags = 0;

  std::uint32_t states() const { return 1u << (lamps + int(wiring.size())); }
  std::uint32_t lit(std::uint32_t s) const { return s & ((1u << lamps) - 1); }
  bool flag(std::uint32_t s, std::size_t w) const { return s >> (lamps + w) & 1; }
  std::uint32_t start() const { return startLit | startFlags << lamps; }

  // The state after a press of switch w, and whether that press solves the board: a lighting
  // press (its flag clear) that leaves nine lit. A switch wired to nothing keeps its flag.
  std::uint32_t press(std::uint32_t s, std::size_t w, bool& solves) const {
    bool lighting = !flag(s, w);
    std::uint32_t next = s ^ wiring[w];
    if (wiring[w] != 0) next ^= 1u << (lamps + w);
    solves = lighting && std::popcount(lit(next)) == Puzzle_S10_Locker_Manager::kLitToSolve;
    return next;
  }

  // For every state, the fewest presses that solve the board from it (-1: never). A press is its
  // own undoing, so the distances spread back from the states one solving press away.
  std::vector<int> pressesToSolve() const {
    std::vector<int> dist(states(), -1);
    std::deque<std::uint32_t> queue;
    for (std::uint32_t s = 0; s < states(); ++s) {
      for (std::size_t w = 0; w < wiring.size(); ++w) {
        bool solves = false;
        press(s, w, solves);
        if (solves) {
          dist[s] = 1;
          queue.push_back(s);
          break;
        }
      }
    }
    while (!queue.empty()) {
      std::uint32_t s = queue.front();
      queue.pop_front();
      for (std::size_t w = 0; w < wiring.size(); ++w) {
        bool solves = false;
        std::uint32_t before = press(s, w, solves);
        if (dist[before] < 0) {
          dist[before] = dist[s] + 1;
          queue.push_back(before);
        }
      }
    }
    return dist;
  }
};

// The board of the room as its template builds it: its lamps by their order under the lock's
// Light_p, each switch's wiring from its ConLight entries, the start from the scene's values.
Board roomBoard(Runtime& runtime, const std::string& file) {
  std::vector<TemplateError> errors;
  Json tree = Templates::evaluate(file, HALFTURN_SOURCE_RESOURCES, errors);
  for (const TemplateError& e : errors)
    ADD_FAILURE() << e.text();
  Object* room = instantiate(runtime, tree, nullptr, file, &errors);
  if (!room) {
    ADD_FAILURE() << "the room does not build";
    return {};
  }
  Object* table = room->find("LampTable");
  if (!table) {
    ADD_FAILURE() << "the room has no LampTable";
    return {};
  }
  Board board;
  auto& manager = *table->find("Lock")->getComponent<Puzzle_S10_Locker_Manager>();
  const auto& lamps = manager.Light_p->object().children();
  board.lamps = int(lamps.size());
  auto lampBit = [&](const Object* lamp) {
    auto at = std::find_if(lamps.begin(), lamps.end(), [&](auto& l) { return l.get() == lamp; });
    EXPECT_NE(at, lamps.end()) << "a switch is wired to something that is not a lamp";
    return at == lamps.end() ? 0u : 1u << (at - lamps.begin());
  };
  for (auto& lamp : manager.Light)
    board.startLit |= lampBit(lamp.get());
  for (std::size_t s = 1; Object* o = table->find("S" + std::to_string(s)); ++s) {
    auto* sw = o->getComponent<Puzzle_S10_Locker_Puzzle>();
    if (!sw) break;
    std::uint32_t mask = 0;
    for (auto& entry : sw->ConLight)
      mask ^= lampBit(entry->parent());
    board.wiring.push_back(mask);
    if (sw->OnLight) board.startFlags |= 1u << (s - 1);
  }
  return board;
}

TEST(LampShopTable, NineAreReachedFromEveryStateAndInFourPressesFromTheStart) {
  Runtime runtime;
  Board board =
      roomBoard(runtime, std::string(HALFTURN_SOURCE_RESOURCES) + "/Prefabs/rooms/STAGE_10.lua");
  ASSERT_EQ(board.lamps, 12);
  ASSERT_EQ(board.wiring.size(), 6u);

  std::vector<int> dist = board.pressesToSolve();
  auto stuck = std::count(dist.begin(), dist.end(), -1);
  EXPECT_EQ(stuck, 0) << "states from which no presses leave nine lit on a lighting press";
  EXPECT_EQ(*std::max_element(dist.begin(), dist.end()), 7) << "the longest way from any state";

  // From the room's start (all dark, every switch ready to light), the fewest presses, and the
  // one set of switches that does it in that many.
  std::uint32_t s = board.start();
  EXPECT_EQ(s, 0u);
  EXPECT_EQ(dist[s], 4);
  std::vector<int> presses;
  while (dist[s] > 1) {
    for (std::size_t w = 0; w < board.wiring.size(); ++w) {
      bool solves = false;
      std::uint32_t next = board.press(s, w, solves);
      if (dist[next] == dist[s] - 1) {
        presses.push_back(int(w) + 1);
        s = next;
        break;
      }
    }
  }
  for (std::size_t w = 0; w < board.wiring.size(); ++w) {
    bool solves = false;
    board.press(s, w, solves);
    if (solves) {
      presses.push_back(int(w) + 1);
      break;
    }
  }
  std::sort(presses.begin(), presses.end());
  EXPECT_EQ(presses, (std::vector<int>{1, 3, 4, 5}));

  // Besides those four, only all six pressed once leave nine: two ways, so that whichever
  // switches a scene started lit, one of them ends on a lighting press.
  int sets = 0;
  for (std::uint32_t pressed = 1; pressed < (1u << board.wiring.size()); ++pressed) {
    std::uint32_t lit = 0;
    for (std::size_t w = 0; w < board.wiring.size(); ++w)
      if (pressed >> w & 1) lit ^= board.wiring[w];
    if (std::popcount(lit) == Puzzle_S10_Locker_Manager::kLitToSolve) ++sets;
  }
  EXPECT_EQ(sets, 2) << "switch sets that leave nine lit";
}

}  // namespace
}  // namespace hf::test
