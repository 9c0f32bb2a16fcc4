// The limits of the sliding-key lock that its fields cannot say. Each child of the lock's keys
// is a key with a first child for its stop rays; a key slides along y or z (along x it never
// moves), and its move_power sends it the way its stop ray looks, so that the obstacle it stops
// at is the one ahead (up for y with a positive power, world -z for z with a negative one); it
// covers 1 to as many cells as the grid has; one key is the main key and the lock's room has an
// exit for it.
#include <string>
#include <vector>

#include "puzzles/Stage_009/Puzzle_S9_Locker_Manager.h"
#include "puzzles/Stage_009/Puzzle_S9_Locker_Puzzle.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/transform.h"
#include "tools/check.h"

namespace {

using Axis = Puzzle_S9_Locker_Puzzle::select_vector;

bool hasTag(const hf::Object& o, const std::string& tag) {
  if (o.tag() == tag) return true;
  for (auto& c : o.children()) {
    if (hasTag(*c, tag)) return true;
  }
  return false;
}

void checkKey(CheckReport& report, const std::string& file, const Puzzle_S9_Locker_Puzzle& key,
              std::size_t cells) {
  std::string where = key.object().path();
  if (key.object().childCount() == 0)
    report.fault(file, where, "", "a key needs a first child for its stop rays to start from");
  if (key.key_move != Axis::y && key.key_move != Axis::z) {
    report.fault(file, where, "key_move", "a key slides along y or z; along x it never moves");
  } else if (key.key_move == Axis::y ? key.move_power <= 0 : key.move_power >= 0) {
    report.fault(file, where, "move_power",
                 std::string("a key sliding along ") + (key.key_move == Axis::y ? "y" : "z") +
                     " needs a " + (key.key_move == Axis::y ? "positive" : "negative") +
                     " power, or it moves away from the obstacle its stop ray looks at");
  }
  if (key.MaxKeyCount < 1 || std::size_t(key.MaxKeyCount) > cells)
    report.fault(file, where, "MaxKeyCount",
                 "a key covers 1 to " + std::to_string(cells) + " cells, not " +
                     std::to_string(key.MaxKeyCount));
}

void checkLock(CheckReport& report, const std::string& file, hf::Runtime& runtime,
               Puzzle_S9_Locker_Manager& lock) {
  report.count("sliding-key locks");
  std::string where = lock.object().path();
  std::size_t cells = lock.cube_pos->object().childCount();
  int mains = 0;
  for (auto& k : lock.key_pos->object().children()) {
    auto* key = k->getComponent<Puzzle_S9_Locker_Puzzle>();
    if (!key) {
      report.fault(file, k->path(), "", "stands among the keys but is not a sliding key");
      continue;
    }
    mains += k->name() == "MainKey";
    checkKey(report, file, *key, cells);
  }
  if (mains != 1)
    report.fault(file, where, "key_pos",
                 "has " + std::to_string(mains) + " keys named MainKey; a lock has one");
  bool exit = false;
  for (auto& root : runtime.roots())
    exit = exit || hasTag(*root, "Clear");
  if (!exit) report.fault(file, where, "", "nothing tagged Clear: the main key has no exit");
}

}  // namespace

void checkSlidingLocks(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  for (auto& root : runtime.roots()) {
    for (auto* lock : root->getComponentsInChildren<Puzzle_S9_Locker_Manager>(true))
      checkLock(report, file, runtime, *lock);
  }
}
