// The hall of electricity's grid, searched as the room's template builds it: each key's
// neighbours are what its own rays meet in the room, and over every state of the twelve keys the
// fewest presses to turn all on are found. No state is a dead end, and the room's scramble is four
// presses from all on, by one set of keys only.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "physics/physics.h"
#include "puzzles/NeighbourRays.h"
#include "puzzles/Stage_018/Puzzle_S18_Locker_Manager.h"
#include "puzzles/Stage_018/Puzzle_S18_Locker_Puzzle.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"
#include "scene/transform.h"

namespace hf::test {
namespace {

struct Grid {
  std::vector<std::string> names;    // the keys' holders, in sibling order
  std::vector<std::uint32_t> flips;  // what a press of each key flips, itself included
  std::uint32_t start = 0;           // the lit keys as the room starts

  std::uint32_t allOn() const { return (1u << names.size()) - 1; }

  // For every state, the fewest presses that turn every key on (-1: none do). A press is its
  // own undoing, so the distances spread out from all-on.
  std::vector<int> pressesToAllOn() const {
    std::vector<int> dist(std::size_t(1) << names.size(), -1);
    std::deque<std::uint32_t> queue{allOn()};
    dist[allOn()] = 0;
    while (!queue.empty()) {
      std::uint32_t s = queue.front();
      queue.pop_front();
      for (std::uint32_t f : flips) {
        if (dist[s ^ f] < 0) {
          dist[s ^ f] = dist[s] + 1;
          queue.push_back(s ^ f);
        }
      }
    }
    return dist;
  }
};

// The grid in play as the room's template builds it; each key's flips are found with the rays a
// press casts, against the room's own colliders.
Grid roomGrid(Runtime& runtime, const std::string& file) {
  std::vector<TemplateError> errors;
  Json tree = Templates::evaluate(file, HALFTURN_SOURCE_RESOURCES, errors);
  for (const TemplateError& e : errors)
    ADD_FAILURE() << e.text();
  Object* room = instantiate(runtime, tree, nullptr, file, &errors);
  Object* grid = room ? room->find("Front/LightsOut/Slot/Grid") : nullptr;
  if (!grid) {
    ADD_FAILURE() << "the room has no grid at Front/LightsOut/Slot/Grid";
    return {};
  }
  auto& manager = *grid->find("Lock")->getComponent<Puzzle_S18_Locker_Manager>();
  std::vector<const Object*> buttons;
  Grid out;
  for (auto& holder : manager.btn_obj->object().children()) {
    buttons.push_back(&holder->child(0));
    out.names.push_back(holder->name());
  }
  const std::array<Vec3, 4> axes{Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(-1, 0, 0)};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    std::uint32_t flips = 1u << i;
    puzzle::castNeighbourRays(buttons[i]->parent()->transform().position(), axes,
                              Puzzle_S18_Locker_Puzzle::kRaySpread,
                              Puzzle_S18_Locker_Puzzle::kRayLength, [&](const RaycastHit& hit) {
                                auto at = std::find(buttons.begin(), buttons.end(), hit.object());
                                if (at != buttons.end()) flips |= 1u << (at - buttons.begin());
                              });
    out.flips.push_back(flips);
    if (buttons[i]->getComponent<Puzzle_S18_Locker_Puzzle>()->isBlue) out.start |= 1u << i;
  }
  return out;
}

TEST(ElectricityHallGrid, EveryStateTurnsAllOnAndTheScrambleTakesFourPresses) {
  Runtime runtime;
  Grid grid =
      roomGrid(runtime, std::string(HALFTURN_SOURCE_RESOURCES) + "/Prefabs/rooms/STAGE_18.lua");
  ASSERT_EQ(grid.names.size(), 12u) << "three rows of four";
  // A corner key reaches two neighbours, an edge key three, a middle key four.
  std::vector<int> reach;
  for (std::uint32_t f : grid.flips)
    reach.push_back(std::popcount(f) - 1);
  EXPECT_EQ(reach, (std::vector<int>{2, 3, 3, 2, 3, 4, 4, 3, 2, 3, 3, 2}));

  std::vector<int> dist = grid.pressesToAllOn();
  EXPECT_EQ(std::count(dist.begin(), dist.end(), -1), 0) << "states no presses turn all on";
  EXPECT_EQ(dist[grid.start], 4) << "the fewest presses from the room's scramble";

  // Walk down from the scramble: the keys of a shortest way. Every state has its own one set of
  // keys, so each way down presses the same four.
  std::vector<std::string> presses;
  for (std::uint32_t s = grid.start; dist[s] > 0 && presses.size() < 12;) {
    for (std::size_t k = 0; k < grid.flips.size(); ++k) {
      if (dist[s ^ grid.flips[k]] == dist[s] - 1) {
        presses.push_back(grid.names[k]);
        s ^= grid.flips[k];
        break;
      }
    }
  }
  std::sort(presses.begin(), presses.end());
  EXPECT_EQ(presses, (std::vector<std::string>{"B11", "B22", "B24", "B33"}));
}

}  // namespace
}  // namespace hf::test
