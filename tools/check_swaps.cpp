// The limits of the swap boards that their fields cannot say. A board's answer is an order of its
// own pieces, so: the frame board's answer and the moon and sun sets' answers name each of the
// pieces under their parent exactly once, and every such piece is one of that board's (a moon
// tile among the moons); the tile board holds exactly nine numbered tiles, and some order of
// their numbers makes every row and column add up to its sum, or no swapping ever solves it.
#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "puzzles/Puzzle/Puzzle_S29_Locker_Manager02.h"
#include "puzzles/Puzzle/Puzzle_S29_Locker_Puzzle02.h"
#include "puzzles/Stage_017/Puzzle_S17_Locker_Manager2.h"
#include "puzzles/Stage_017/Puzzle_S17_Locker_Puzzle2.h"
#include "puzzles/Stage_034/Puzzle_S34_Locker_Manager.h"
#include "puzzles/Stage_034/Puzzle_S34_Locker_Puzzle.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/transform.h"
#include "tools/check.h"
#include "tools/prefab_runtimes.h"

namespace {

// An answer order against the children of the pieces' parent: each once, and nothing else.
// `isPiece` says whether a child is a piece of this board.
void checkOrder(CheckReport& report, const std::string& file, const hf::Component& board,
                const char* field, const hf::Transform& parent, const puzzle::Order& answer,
                const std::function<bool(hf::Object&)>& isPiece, const char* piece) {
  std::string where = board.object().path();
  std::set<const hf::Transform*> children;
  for (auto& c : parent.object().children()) {
    children.insert(&c->transform());
    if (!isPiece(*c))
      report.fault(file, c->path(), "", std::string("stands among the pieces but is not ") + piece);
  }
  std::set<const hf::Transform*> named;
  for (const auto& t : answer) {
    if (!children.count(t.get()))
      report.fault(file, where, field, t->object().path() + " is not one of the pieces");
    else if (!named.insert(t.get()).second)
      report.fault(file, where, field, t->object().path() + " is named twice");
  }
  if (answer.size() != children.size())
    report.fault(file, where, field,
                 "names " + std::to_string(answer.size()) + " pieces of " +
                     std::to_string(children.size()) + ", so the board is never solved");
}

// Whether some order of the numbers fills the grid with every row and column at the sum.
bool arrangeable(std::array<int, Puzzle_S34_Locker_Manager::kTiles> g) {
  constexpr int n = Puzzle_S34_Locker_Manager::kSide, sum = Puzzle_S34_Locker_Manager::kLineSum;
  std::sort(g.begin(), g.end());
  do {
    bool ok = true;
    for (int i = 0; i < n && ok; ++i)
      ok = g[i * n] + g[i * n + 1] + g[i * n + 2] == sum && g[i] + g[i + n] + g[i + 2 * n] == sum;
    if (ok) return true;
  } while (std::next_permutation(g.begin(), g.end()));
  return false;
}

void checkTiles(CheckReport& report, const std::string& file, Puzzle_S34_Locker_Manager& board) {
  std::string where = board.object().path();
  hf::Object& parent = board.clear_obj->object();
  std::array<int, Puzzle_S34_Locker_Manager::kTiles> numbers{};
  int tiles = 0;
  for (auto& c : parent.children()) {
    auto* tile = c->getComponent<Puzzle_S34_Locker_Puzzle>();
    if (!tile) {
      report.fault(file, c->path(), "", "stands among the tiles but is not a numbered tile");
    } else if (tiles < Puzzle_S34_Locker_Manager::kTiles) {
      numbers[tiles] = tile->count;
    }
    tiles += tile != nullptr;
  }
  if (tiles != Puzzle_S34_Locker_Manager::kTiles || parent.childCount() != std::size_t(tiles)) {
    report.fault(file, where, "clear_obj",
                 "holds " + std::to_string(parent.childCount()) + " objects; the board is " +
                     std::to_string(Puzzle_S34_Locker_Manager::kTiles) + " tiles");
  } else if (!arrangeable(numbers)) {
    report.fault(file, where, "clear_obj",
                 "no order of the tiles' numbers makes every row and column " +
                     std::to_string(Puzzle_S34_Locker_Manager::kLineSum));
  }
}

}  // namespace

void checkSwapBoards(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  for (auto* board : componentsOf<Puzzle_S29_Locker_Manager02>(runtime)) {
    report.count("swap boards");
    checkOrder(
        report, file, *board, "frame_clear", *board->frame_obj_clear, board->frame_clear,
        [](hf::Object& o) { return o.getComponent<Puzzle_S29_Locker_Puzzle02>() != nullptr; },
        "a frame");
  }
  for (auto* board : componentsOf<Puzzle_S34_Locker_Manager>(runtime)) {
    report.count("swap boards");
    checkTiles(report, file, *board);
  }
  for (auto* board : componentsOf<Puzzle_S17_Locker_Manager2>(runtime)) {
    report.count("swap boards");
    auto tileOf = [](bool sun) {
      return [sun](hf::Object& o) {
        auto* piece =
            o.childCount() ? o.child(0).getComponent<Puzzle_S17_Locker_Puzzle2>() : nullptr;
        return piece && piece->sun_block == sun;
      };
    };
    checkOrder(report, file, *board, "MoonList_clear", *board->moonObj_clear, board->MoonList_clear,
               tileOf(false), "a moon tile");
    checkOrder(report, file, *board, "SunList_clear", *board->sunObj_clear, board->SunList_clear,
               tileOf(true), "a sun tile");
  }
}

void checkSwapsAndSliding(CheckReport& report) {
  forEachPrefab(report, [&](const std::string& file, hf::Runtime& runtime) {
    checkSwapBoards(report, file, runtime);
    checkSlidingLocks(report, file, runtime);
  });
}
