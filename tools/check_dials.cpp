// The dials' and rings' limits. Each manager solves at a fixed count of pieces in place, so a
// room gives it exactly that many; answers lie within the positions a piece can reach; and no
// piece starts at its answer, which would leave nothing to do.
//
// A clock read about x (blue_clock off) can only tell positions 2 and 6 from the others: world
// angles about x read back only within 0..90 and 270..360, so 1 and 3 (and 5 and 7) read alike.
#include <set>

#include "physics/collider.h"
#include "puzzles/Stage_005/Puzzle_S5_Locker_Manager.h"
#include "puzzles/Stage_005/Puzzle_S5_Locker_Puzzle.h"
#include "puzzles/Stage_008/Puzzle_S8_Locker_Manager.h"
#include "puzzles/Stage_008/Puzzle_S8_Locker_Puzzle.h"
#include "puzzles/Stage_028/Puzzle_S28_Locker_Manager2.h"
#include "puzzles/Stage_028/Puzzle_S28_Locker_Puzzle2.h"
#include "tools/check_turning.h"

namespace {

std::string str(int n) {
  return std::to_string(n);
}

// Gathers the clocks through their buttons, in a set keyed by Transform: two buttons on one clock
// count it once, and a button with no Clock adds none. A template with neither manager nor button
// is left out of the count altogether.
void checkClocks(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  auto managers = allOf<Puzzle_S5_Locker_Manager>(runtime);
  auto buttons = allOf<Puzzle_S5_Locker_Puzzle>(runtime);
  if (managers.empty() && buttons.empty()) return;
  report.count("clocks", int(managers.size()));
  std::set<const hf::Transform*> clocks;
  for (auto* b : buttons) {
    std::string where = b->object().path();
    if (b->Clock) clocks.insert(b->Clock.get());
    // The tests form one chain, so a button gets at most one fault for its answer, and the start
    // is compared only for an answer that can be told apart. With blue_clock off, clearangle 3 is
    // in range but stops at the second test; with it on, 3 goes on to be compared with
    // ClockPosition().
    if (b->clearangle < 0 || b->clearangle > 8) {
      report.fault(file, where, "clearangle", str(b->clearangle) + " is no position: 0 to 8");
    } else if (!b->blue_clock && b->clearangle != 2 && b->clearangle != 6) {
      report.fault(file, where, "clearangle",
                   "a clock read about x tells only 2 and 6 apart; " + str(b->clearangle) +
                       " reads the same as another position");
    } else if (b->Clock && b->ClockPosition() == b->clearangle) {
      report.fault(file, where, "clearangle", "the clock starts at its answer");
    }
  }
  // The early return above lets an empty managers list through only when there is a button, so
  // buttons[0] exists when it is needed to name a place.
  if (managers.size() != 1 || int(clocks.size()) != Puzzle_S5_Locker_Manager::kDials)
    report.fault(file,
                 managers.empty() ? buttons[0]->object().path() : managers[0]->object().path(), "",
                 "the clocks need one manager and " + str(Puzzle_S5_Locker_Manager::kDials) +
                     " clocks, each with its button; found " + str(int(managers.size())) + " and " +
                     str(int(clocks.size())));
}

// Built like checkClocks, but the start is not measured: a dial is taken to stand at position 1,
// so the answers that pass run from 2 to kPositions.
void checkQuarters(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  auto managers = allOf<Puzzle_S28_Locker_Manager2>(runtime);
  auto buttons = allOf<Puzzle_S28_Locker_Puzzle2>(runtime);
  if (managers.empty() && buttons.empty()) return;
  report.count("quarter clocks", int(managers.size()));
  std::set<const hf::Transform*> dials;
  for (auto* b : buttons) {
    std::string where = b->object().path();
    if (b->target) dials.insert(b->target.get());
    if (b->clear_check < 1 || b->clear_check > Puzzle_S28_Locker_Puzzle2::kPositions)
      report.fault(file, where, "clear_check", str(b->clear_check) + " is no position: 1 to 4");
    else if (b->clear_check == 1)
      report.fault(file, where, "clear_check", "the dial starts at its answer, position 1");
  }
  if (managers.size() != 1 || int(dials.size()) != Puzzle_S28_Locker_Manager2::kDials)
    report.fault(
        file, managers.empty() ? buttons[0]->object().path() : managers[0]->object().path(), "",
        "the quarter clocks need one manager and " + str(Puzzle_S28_Locker_Manager2::kDials) +
            " dials, each with its button; found " + str(int(managers.size())) + " and " +
            str(int(dials.size())));
}

// Works down from each manager through Circles to the holders and their rings, so a ring piece
// outside that tree is not looked at here.
void checkRings(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  for (auto* m : allOf<Puzzle_S8_Locker_Manager>(runtime)) {
    report.count("ring windows");
    std::string where = m->object().path();
    // An unset Circles ends the check of this window without a fault, as everything below is
    // reached through it.
    if (!m->Circles) continue;
    hf::Object& circles = m->Circles->object();
    if (int(circles.childCount()) != Puzzle_S8_Locker_Manager::kRings)
      report.fault(file, circles.path(), "",
                   "the window turns " + str(Puzzle_S8_Locker_Manager::kRings) +
                       " rings, one a child, and has " + str(int(circles.childCount())));
    // Runs even when the number of holders is wrong, so one pass reports the faults of the single
    // rings as well.
    for (auto& holder : circles.children()) {
      auto* ring =
          holder->childCount() ? holder->child(0).getComponent<Puzzle_S8_Locker_Puzzle>() : nullptr;
      if (!ring) {
        report.fault(file, holder->path(), "",
                     "a ring holder's first child is its ring, with the ring piece on it");
        // The tests below read the ring's own fields, so a holder without a ring is left here and
        // the next one is tried.
        continue;
      }
      std::string at = ring->object().path();
      if (!ring->object().getComponent<hf::Collider>())
        report.fault(file, at, "", "a ring without a collider can never be touched");
      if (ring->enabled())
        report.fault(file, at, "enabled",
                     "a ring starts disarmed: only a touch-down on it arms it");
      // The test for zero or less has to come first, since 360 % 0 is undefined. A maxangle of 8
      // passes, as 360 / 8 is 45 degrees; 7 leaves a remainder of 3 and is reported. clearCount is
      // judged only against a maxangle that passed, and 1 up to maxangle itself are accepted.
      if (ring->maxangle <= 0 || 360 % ring->maxangle != 0) {
        report.fault(file, at, "maxangle",
                     str(ring->maxangle) + " does not divide a turn into whole degrees");
      } else if (ring->clearCount < 0 || ring->clearCount > ring->maxangle) {
        report.fault(file, at, "clearCount",
                     str(ring->clearCount) + " is no position: 0 to " + str(ring->maxangle));
      } else if (ring->clearCount == 0) {
        report.fault(file, at, "clearCount", "the ring starts at its answer, position 0");
      }
    }
  }
}

}  // namespace

// The three parts share no state, and each does nothing on a template without its puzzle.
// check_dial.cpp has a function of the same name and parameters for the digit dials, kept apart by
// its unnamed namespace.
void checkDials(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  checkClocks(report, file, runtime);
  checkQuarters(report, file, runtime);
  checkRings(report, file, runtime);
}
