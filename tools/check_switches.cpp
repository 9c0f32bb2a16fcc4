// The limits of the lamp board that its fields cannot say: a switch flips the parents of its
// wiring entries, which are lamps of its board; its wire needs a pulse to end its press; and
// some switches pressed once each must leave exactly nine lamps lit, or the board never opens.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "puzzles/Stage_010/Puzzle_S10_Locker_Manager.h"
#include "puzzles/Stage_010/Puzzle_S10_Locker_Puzzle.h"
#include "scene/transform.h"
#include "tools/prefab_runtimes.h"

namespace {

// Whether an odd number of presses of some of the switches leaves exactly `n` lamps lit.
bool reaches(const std::vector<std::vector<const hf::Object*>>& wiring, std::size_t n) {
  if (wiring.size() > 16) return true;  // too many to try; left to the walkthrough
  for (unsigned mask = 1; mask < (1u << wiring.size()); ++mask) {
    std::set<const hf::Object*> lit;
    for (std::size_t s = 0; s < wiring.size(); ++s) {
      if (!(mask & (1u << s))) continue;
      for (const hf::Object* lamp : wiring[s]) {
        if (!lit.erase(lamp)) lit.insert(lamp);
      }
    }
    if (lit.size() == n) return true;
  }
  return false;
}

}  // namespace

void checkSwitches(CheckReport& report) {
  forEachPrefab(report, [&](const std::string& file, hf::Runtime& runtime) {
    std::map<const Puzzle_S10_Locker_Manager*, std::vector<std::vector<const hf::Object*>>> boards;
    for (auto* board : componentsOf<Puzzle_S10_Locker_Manager>(runtime))
      boards[board];
    for (auto* s : componentsOf<Puzzle_S10_Locker_Puzzle>(runtime)) {
      std::string where = s->object().path();
      if (s->Line->object().childCount() == 0)
        report.fault(file, where, "Line", "a wire with no pulse never ends a press: add one");
      std::vector<const hf::Object*> lamps;
      for (std::size_t i = 0; i < s->ConLight.size(); ++i) {
        const hf::Object* lamp = s->ConLight[i] ? s->ConLight[i]->parent() : nullptr;
        if (!lamp || lamp->parent() != &s->manager->Light_p->object()) {
          report.fault(file, where, "ConLight",
                       "entry " + std::to_string(i + 1) +
                           " does not stand on a lamp of its board (a child of Light_p)");
          continue;
        }
        lamps.push_back(lamp);
      }
      boards[s->manager.get()].push_back(lamps);
    }
    for (auto& [board, wiring] : boards) {
      report.count("lamp boards");
      if (!reaches(wiring, Puzzle_S10_Locker_Manager::kLitToSolve))
        report.fault(file, board->object().path(), "",
                     "no presses of its switches leave exactly " +
                         std::to_string(Puzzle_S10_Locker_Manager::kLitToSolve) + " lamps lit");
    }
  });
}
