// The limits of the ordered puzzles that the field declarations cannot say.
//
// A press panel (stages 12, 28, 32) is judged at its CheckClear-th press against ClearCheck, so
// the two agree in length, and every entry is a button of its own stage; its buttons reach it
// through its class's one instance. The button row of stage 21 takes its answer from its children,
// every one a button, and each button goes exactly 0.15 along the world's x, the length its
// room is built for. The chess figures of stage 11 stand at the raised height, each with a box
// collider to be tapped, and under their lock's Figure, whose children are the answer.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "physics/box_collider.h"
#include "puzzles/PressSequence.h"
#include "puzzles/Stage_011/Puzzle_S11_Locker_Manager.h"
#include "puzzles/Stage_011/Puzzle_S11_Locker_Puzzle.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager2.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Puzzle2.h"
#include "scene/object.h"
#include "scene/transform.h"
#include "tools/check.h"
#include "tools/prefab_runtimes.h"

namespace {

constexpr float kRowTravel = 0.15f;

// "Puzzle_S12_Locker_Manager" -> "Puzzle_S12_Locker_Puzzle", the class of its buttons.
std::string buttonClassOf(const char* managerType) {
  std::string name = managerType;
  return name.substr(0, name.rfind('_')) + "_Puzzle";
}

bool hasComponent(const hf::Object& o, const std::string& typeName) {
  for (auto& c : o.components()) {
    if (c->typeName() == typeName) return true;
  }
  return false;
}

void checkPanels(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  std::map<std::string, int> seen;
  forEachObject(runtime, [&](hf::Object& o) {
    auto* lock = o.getComponent<PressSequenceManager>();
    if (!lock) return;
    report.count("press panels");
    std::string where = o.path();
    if (seen[lock->typeName()]++ > 0)
      report.fault(
          file, where, "",
          std::string("a second ") + lock->typeName() + ": buttons reach only the first one made");
    if (lock->CheckClear <= 0)
      report.fault(file, where, "CheckClear", "an attempt of no presses is never judged");
    else if (int(lock->ClearCheck.size()) != lock->CheckClear)
      report.fault(file, where, "ClearCheck",
                   "the answer has " + std::to_string(lock->ClearCheck.size()) +
                       " presses but an attempt is judged at " + std::to_string(lock->CheckClear) +
                       ", so it never opens");
    std::string buttonClass = buttonClassOf(lock->typeName());
    for (const auto& entry : lock->ClearCheck) {
      if (entry && !hasComponent(*entry, buttonClass))
        report.fault(file, where, "ClearCheck",
                     "'" + entry->path() + "' is no " + buttonClass + ", so it is never pressed");
    }
  });
}

void checkRows(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  forEachObject(runtime, [&](hf::Object& o) {
    if (!o.getComponent<Puzzle_S21_Locker_Manager2>()) return;
    report.count("button rows");
    if (o.childCount() == 0) report.fault(file, o.path(), "", "a row with no buttons");
    for (auto& child : o.children()) {
      auto* button = child->getComponent<Puzzle_S21_Locker_Puzzle2>();
      if (!button) {
        report.fault(file, child->path(), "",
                     "every child of the row is one of its buttons, in the order to press");
      } else if (std::abs(button->moveX - kRowTravel) > 1e-4f) {
        report.fault(file, child->path(), "moveX", "a row's button goes 0.15 along world +x");
      }
    }
  });
}

void checkFigures(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  forEachObject(runtime, [&](hf::Object& o) {
    auto* figure = o.getComponent<Puzzle_S11_Locker_Puzzle>();
    if (!figure) return;
    report.count("chess figures");
    std::string where = o.path();
    if (std::abs(o.transform().position().y - Puzzle_S11_Locker_Manager::kRaisedHeight) > 1e-3f)
      report.fault(file, where, "", "a figure stands at world height 2.5 when the room loads");
    if (!o.getComponent<hf::BoxCollider>())
      report.fault(file, where, "", "a figure needs a box collider to be tapped");
    Puzzle_S11_Locker_Manager* lock = figure->manager.get();
    if (lock && lock->Figure && o.parent() != &lock->Figure->object())
      report.fault(file, where, "manager",
                   "a figure stands under its lock's Figure, or it is never in the answer");
  });
}

}  // namespace

void checkSequencePuzzles(CheckReport& report) {
  forEachPrefab(report, [&](const std::string& file, hf::Runtime& runtime) {
    checkPanels(report, file, runtime);
    checkRows(report, file, runtime);
    checkFigures(report, file, runtime);
  });
}
