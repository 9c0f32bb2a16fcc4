// The turning pieces. Stage 24 counts five knobs and stage 27 four pieces, fixed in code; every
// block of stage 15 is counted, so each needs its handle; the dice compare as many faces as their
// answer lists hold, each with a die on that child. An answer outside a piece's ring never
// matches, so such a puzzle cannot be solved.
#include <string>

#include "puzzles/Puzzle/Puzzle_S27_Locker_Manager.h"
#include "puzzles/Puzzle/Puzzle_S27_Locker_Puzzle.h"
#include "puzzles/Stage_015/Puzzle_S15_Locker_Manager.h"
#include "puzzles/Stage_015/Puzzle_S15_Locker_Puzzle.h"
#include "puzzles/Stage_019/Puzzle_S19_Locker_Manager.h"
#include "puzzles/Stage_019/Puzzle_S19_Locker_Puzzle.h"
#include "puzzles/Stage_020/Puzzle_S20_Locker_Manager.h"
#include "puzzles/Stage_020/Puzzle_S20_Locker_Puzzle.h"
#include "puzzles/Stage_024/Puzzle_S24_Locker_Manager.h"
#include "puzzles/Stage_024/Puzzle_S24_Locker_Puzzle.h"
#include "scene/object.h"
#include "scene/transform.h"
#include "tools/check_mechanisms.h"

namespace {

std::string range(int low, int high) {
  return std::to_string(low) + ".." + std::to_string(high);
}

// Both ends belong to the ring: with 1..4, the values 1 and 4 pass while 0 and 5 are reported. It
// only reports, so the caller goes on to the piece's other checks.
void inRing(CheckReport& report, const std::string& file, const hf::Component& c, const char* field,
            int value, int low, int high) {
  if (value < low || value > high)
    report.fault(file, c.object().path(), field,
                 std::to_string(value) + " lies outside the ring " + range(low, high) +
                     ", so it never matches");
}

// Pieces of a puzzle whose count is fixed in code.
template <class Manager, class Piece>
void countPieces(CheckReport& report, const std::string& file, hf::Runtime& runtime, int need) {
  // The manager marks the prefab as holding this puzzle; without one, no number of pieces is
  // wrong. Pieces are gathered from the whole runtime, not from under the manager, and a mismatch
  // either way, too few or too many, is reported once, at the first manager.
  auto managers = componentsOf<Manager>(runtime);
  if (managers.empty()) return;
  auto pieces = componentsOf<Piece>(runtime);
  if (int(pieces.size()) != need)
    report.fault(file, managers[0]->object().path(), "",
                 "the puzzle is solved by " + std::to_string(need) + " pieces, and the room has " +
                     std::to_string(pieces.size()));
}

// The dice on the children of `holder`, against their answers; `turnedChild` is the child a die
// turns, or -1 for dice that turn themselves.
template <class Die>
void checkDice(CheckReport& report, const std::string& file, const hf::Component& manager,
               const char* field, const hf::Ref<hf::Transform>& holder,
               const std::vector<int>& answers, int faces, int turnedChild) {
  // Without a holder there are no dice to pair with the answers, so the whole comparison is
  // skipped.
  if (!holder) return;
  const hf::Object& dice = holder->object();
  // Only a surplus of answers is a fault. Dice beyond the end of the answer list are allowed, and
  // the loop below never looks at them.
  if (answers.size() > dice.childCount())
    report.fault(file, manager.object().path(), field,
                 std::to_string(answers.size()) + " answers for the " +
                     std::to_string(dice.childCount()) + " dice of '" + dice.path() + "'");
  // Answer i belongs to child i, so the order of the holder's children matters. Faces count from
  // 1, and the message numbers answers from 1 as well.
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (answers[i] < 1 || answers[i] > faces)
      report.fault(file, manager.object().path(), field,
                   "answer " + std::to_string(i + 1) + " is " + std::to_string(answers[i]) +
                       ", outside the faces " + range(1, faces) + ", so it never matches");
    // The face test comes first so that an answer without a die is still judged. With three
    // answers and two dice, i = 2 gets its range checked and stops here, before child(2) is asked
    // for; the surplus itself was reported above.
    if (i >= dice.childCount()) continue;
    const hf::Object& die = dice.child(i);
    // The test for a negative turnedChild must stay ahead of the cast: -1 as std::size_t is the
    // largest value, and every die would then seem short of children. With turnedChild 1, a die
    // with one child is reported, since index 1 needs two.
    if (!die.getComponent<Die>())
      report.fault(
          file, die.path(), "",
          std::string("an answer is compared with this child, which has no ") + Die::kTypeName);
    else if (turnedChild >= 0 && die.childCount() <= std::size_t(turnedChild))
      report.fault(
          file, die.path(), "",
          "the die turns its child " + std::to_string(turnedChild + 1) + ", and has fewer");
  }
}

}  // namespace

void checkRotaryPieces(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  countPieces<Puzzle_S24_Locker_Manager, Puzzle_S24_Locker_Puzzle>(
      report, file, runtime, Puzzle_S24_Locker_Manager::kKnobs);
  // Rings are checked on every piece found, even in a prefab that has no manager and so passed the
  // count above unchecked.
  for (auto* p : componentsOf<Puzzle_S24_Locker_Puzzle>(runtime)) {
    report.count("turning pieces");
    inRing(report, file, *p, "clear_num", p->clear_num, 1, 5);
  }
  countPieces<Puzzle_S27_Locker_Manager, Puzzle_S27_Locker_Puzzle>(
      report, file, runtime, Puzzle_S27_Locker_Manager::kPieces);
  for (auto* p : componentsOf<Puzzle_S27_Locker_Puzzle>(runtime)) {
    report.count("turning pieces");
    inRing(report, file, *p, "clear_count", p->clear_count, 1, 4);
    if (p->object().childCount() == 0)
      report.fault(file, p->object().path(), "", "the piece turns its first child, and has none");
  }
  // This ring starts at 0, unlike the two above that start at 1, so 0 is a valid answer here and 4
  // is not.
  for (auto* p : componentsOf<Puzzle_S15_Locker_Puzzle>(runtime)) {
    report.count("turning pieces");
    inRing(report, file, *p, "clear_num", p->clear_num, 0, 3);
  }
  for (auto* m : componentsOf<Puzzle_S15_Locker_Manager>(runtime)) {
    for (auto& block : m->object().children()) {
      // Only the block's direct children are searched: a handle on the block itself or deeper down
      // does not count. One is enough, and a block without children is reported too.
      bool handled = false;
      for (auto& child : block->children())
        handled = handled || child->getComponent<Puzzle_S15_Locker_Puzzle>();
      if (!handled)
        report.fault(file, block->path(), "",
                     "every block is counted for the solve, and this one has no handle to turn it");
    }
  }
  for (auto* m : componentsOf<Puzzle_S19_Locker_Manager>(runtime)) {
    report.count("turning pieces");
    // The last argument is a child index, so each of these dice needs at least two children.
    checkDice<Puzzle_S19_Locker_Puzzle>(report, file, *m, "dic_num_clear", m->dic_obj,
                                        m->dic_num_clear, Puzzle_S19_Locker_Puzzle::kFaces, 1);
  }
  // Both lists are judged separately against their own holders, but the manager adds just one to
  // the count. Passing -1 leaves out the test for a turned child.
  for (auto* m : componentsOf<Puzzle_S20_Locker_Manager>(runtime)) {
    report.count("turning pieces");
    checkDice<Puzzle_S20_Locker_Puzzle>(report, file, *m, "back_dic_num_", m->back_dic_obj,
                                        m->back_dic_num_, Puzzle_S20_Locker_Puzzle::kFaces, -1);
    checkDice<Puzzle_S20_Locker_Puzzle>(report, file, *m, "front_dic_num_", m->front_dic_obj,
                                        m->front_dic_num_, Puzzle_S20_Locker_Puzzle::kFaces, -1);
  }
}
