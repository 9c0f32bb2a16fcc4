// The locksmith's sliding-key board as the game builds it from its room: every state the keys
// can reach is searched breadth first, a move being one key slid any number of cells along its
// own axis until something stops it, and the last move the great key's slide out of the gap.
// The board must take at least six moves, and from every reachable state the way out must still
// be open (a slide can always be undone, so a dead end would be a fault of the rules below).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "puzzles/Stage_009/Puzzle_S9_Locker_Manager.h"
#include "puzzles/Stage_009/Puzzle_S9_Locker_Puzzle.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"
#include "scene/transform.h"

namespace hf::test {
namespace {

using Axis = Puzzle_S9_Locker_Puzzle::select_vector;

// A key on the grid: the column or row it stays in, and the first cell along the way it slides
// (columns count from the left as the player sees them, rows from the bottom).
struct Key {
  std::string name;
  bool up = false;  // slides up and down a column; otherwise sideways along a row
  int lane = 0;     // its column when up, its row otherwise
  int first = 0;    // the row of its bottom cell when up, the column of its left cell otherwise
  int length = 1;
};

struct Board {
  int cols = 0, rows = 0, exitCol = 0;
  std::vector<Key> keys;  // the main key first
};

// Reads the board off the built lock: cells by their names ("C<col>_<row>"), keys by where they
// stand against the cells, the exit's column by the gap's position.
Board readBoard(Puzzle_S9_Locker_Manager& lock, Object& exit) {
  Board b;
  for (auto& cell : lock.cube_pos->object().children()) {
    int col = 0, row = 0;
    EXPECT_EQ(std::sscanf(cell->name().c_str(), "C%d_%d", &col, &row), 2) << cell->name();
    b.cols = std::max(b.cols, col);
    b.rows = std::max(b.rows, row);
  }
  Object& cells = lock.cube_pos->object();
  Vec3 origin = cells.find("C1_1")->transform().position();
  float cellSize = cells.find("C1_2")->transform().position().y - origin.y;
  // Columns run along the world's -z on the left wall.
  auto colOf = [&](float z) { return 1 + int(std::lround((origin.z - z) / cellSize)); };
  auto rowOf = [&](float y) { return 1 + int(std::lround((y - origin.y) / cellSize)); };
  b.exitCol = colOf(exit.transform().position().z);

  for (auto& k : lock.key_pos->object().children()) {
    auto* piece = k->getComponent<Puzzle_S9_Locker_Puzzle>();
    if (!piece) continue;
    Key key;
    key.name = k->name();
    key.up = piece->key_move == Axis::y;
    key.length = piece->MaxKeyCount;
    Vec3 p = k->transform().position();
    float half = (key.length - 1) * cellSize / 2;
    if (key.up) {
      key.lane = colOf(p.z);
      key.first = rowOf(p.y - half);
    } else {
      key.lane = rowOf(p.y);
      key.first = colOf(p.z + half);
    }
    if (key.name == "MainKey")
      b.keys.insert(b.keys.begin(), key);
    else
      b.keys.push_back(key);
  }
  return b;
}

// A state: each key's first cell, packed four bits a key.
using State = std::uint64_t;
int firstOf(State s, std::size_t i) {
  return int((s >> (4 * i)) & 15);
}
State withFirst(State s, std::size_t i, int v) {
  return (s & ~(State(15) << (4 * i))) | (State(v) << (4 * i));
}

struct Search {
  const Board& b;

  // The cells taken by every key but `skip`, as a cols x rows grid.
  std::vector<bool> taken(State s, std::size_t skip) const {
    std::vector<bool> grid(std::size_t(b.cols * b.rows), false);
    for (std::size_t i = 0; i < b.keys.size(); ++i) {
      if (i == skip) continue;
      const Key& k = b.keys[i];
      for (int n = 0; n < k.length; ++n) {
        int col = k.up ? k.lane : firstOf(s, i) + n;
        int row = k.up ? firstOf(s, i) + n : k.lane;
        grid[std::size_t((row - 1) * b.cols + (col - 1))] = true;
      }
    }
    return grid;
  }
  // Whether key i fits with its first cell at `first`, the others where they are.
  bool fits(const std::vector<bool>& grid, const Key& k, int first) const {
    int end = first + k.length - 1;
    if (first < 1 || end > (k.up ? b.rows : b.cols)) return false;
    for (int n = first; n <= end; ++n) {
      int col = k.up ? k.lane : n, row = k.up ? n : k.lane;
      if (grid[std::size_t((row - 1) * b.cols + (col - 1))]) return false;
    }
    return true;
  }
  // Every state one slide away: a key goes either way as far as it likes, up to what stops it.
  std::vector<State> next(State s) const {
    std::vector<State> out;
    for (std::size_t i = 0; i < b.keys.size(); ++i) {
      std::vector<bool> grid = taken(s, i);
      for (int dir : {-1, 1}) {
        for (int first = firstOf(s, i) + dir; fits(grid, b.keys[i], first); first += dir)
          out.push_back(withFirst(s, i, first));
      }
    }
    return out;
  }
  // The great key can leave: nothing between it and the gap at the top of its column.
  bool open(State s) const {
    const Key& main = b.keys[0];
    std::vector<bool> grid = taken(s, 0);
    for (int row = firstOf(s, 0) + main.length; row <= b.rows; ++row)
      if (grid[std::size_t((row - 1) * b.cols + (main.lane - 1))]) return false;
    return true;
  }
};

TEST(SlidingBoardSearch, TheLocksmithsBoardTakesSixMovesOrMoreAndHasNoDeadEnd) {
  std::vector<TemplateError> errors;
  std::string file = std::string(HALFTURN_SOURCE_RESOURCES) + "/Prefabs/rooms/STAGE_9.lua";
  Json tree = Templates::evaluate(file, HALFTURN_SOURCE_RESOURCES, errors);
  for (auto& e : errors)
    ADD_FAILURE() << e.text();
  ASSERT_TRUE(errors.empty());
  Runtime runtime;
  ASSERT_NE(instantiate(runtime, tree, nullptr, file, &errors), nullptr);
  Object* room = runtime.roots().front().get();
  Object* lockObject = room->find("Back/SlidingLock/Lock");
  Object* exit = room->find("Back/SlidingLock/Exit");
  ASSERT_NE(lockObject, nullptr);
  ASSERT_NE(exit, nullptr);
  auto* lock = lockObject->getComponent<Puzzle_S9_Locker_Manager>();
  ASSERT_NE(lock, nullptr);

  Board b = readBoard(*lock, *exit);
  ASSERT_GE(b.keys.size(), 2u);
  ASSERT_LE(b.keys.size(), 16u);
  ASSERT_EQ(b.keys[0].name, "MainKey");
  ASSERT_TRUE(b.keys[0].up);
  ASSERT_EQ(b.keys[0].lane, b.exitCol) << "the great key stands in the gap's column";
  for (const Key& k : b.keys) {
    // Only the great key may reach the gap: another key up the exit's column would leave too.
    if (&k != &b.keys[0]) EXPECT_FALSE(k.up && k.lane == b.exitCol) << k.name;
  }

  // Forward from the start, every state and its distance; the board's start must be sound.
  Search search{b};
  State start = 0;
  for (std::size_t i = 0; i < b.keys.size(); ++i)
    start = withFirst(start, i, b.keys[i].first);
  for (std::size_t i = 0; i < b.keys.size(); ++i)
    ASSERT_TRUE(search.fits(search.taken(start, i), b.keys[i], b.keys[i].first))
        << b.keys[i].name << " overlaps another key or leaves the grid";

  std::unordered_map<State, int> distance{{start, 0}};
  std::unordered_map<State, std::vector<State>> edges;
  std::deque<State> queue{start};
  int shortest = -1;
  while (!queue.empty()) {
    State s = queue.front();
    queue.pop_front();
    if (shortest < 0 && search.open(s)) shortest = distance[s] + 1;  // and the slide out
    edges[s] = search.next(s);
    for (State n : edges[s]) {
      if (distance.emplace(n, distance[s] + 1).second) queue.push_back(n);
    }
  }
  ASSERT_GT(shortest, 0) << "the great key never reaches the gap";
  EXPECT_GE(shortest, 6) << "the board is too easy";

  // Backward from every state the great key leaves from: all reachable states must be met.
  std::unordered_map<State, std::vector<State>> into;
  std::deque<State> back;
  std::unordered_map<State, bool> reaches;
  for (auto& [s, outs] : edges) {
    for (State n : outs)
      into[n].push_back(s);
    if (search.open(s)) {
      reaches[s] = true;
      back.push_back(s);
    }
  }
  while (!back.empty()) {
    State s = back.front();
    back.pop_front();
    for (State p : into[s]) {
      if (reaches.emplace(p, true).second) back.push_back(p);
    }
  }
  EXPECT_EQ(reaches.size(), distance.size()) << "some states cannot reach the way out";
  std::cout << "the locksmith's board: " << distance.size() << " states, shortest solution "
            << shortest << " moves\n";
}

}  // namespace
}  // namespace hf::test
