/*
 * Turns a piece one step per tap and keeps its place in the manager's ClearInfo current. DoEvent
 * refuses taps while the manager's isMoving is set and passes that flag to startTurn; ClearCheck
 * runs from the turn's callback and releases it unless the puzzle is solved.
 */
#include "puzzles/Puzzle/Puzzle_S27_Locker_Puzzle.h"

#include <algorithm>

#include "puzzles/Puzzle/Puzzle_S27_Locker_Manager.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/RotaryPieces.h"

HF_REGISTER_COMPONENT(Puzzle_S27_Locker_Puzzle);

void Puzzle_S27_Locker_Puzzle::start() {
  // What turns is the first child, so the object needs at least one.
  target = &object().child(0).transform();
}

void Puzzle_S27_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  auto& m = Puzzle_S27_Locker_Manager::instance;
  if (!m || m->isMoving) return;
  rotateTween = puzzle::startTurn(m->isMoving, *target, {rotX, rotY, rotZ}, duration, curve,
                                  [this] { ClearCheck(); });
}

void Puzzle_S27_Locker_Puzzle::ClearCheck() {
  auto& m = *Puzzle_S27_Locker_Manager::instance;
  current_count = puzzle::nextInRange(current_count, 1, 4);
  bool solved = false;
  auto& list = m.ClearInfo;
  // With clear_count 3, a turn that arrives at 3 adds the target and the turn that leaves 3 takes
  // it out; erasing a target that isn't listed does nothing. The search before adding keeps one
  // piece from counting twice towards the four.
  if (current_count != clear_count) {
    std::erase(list, target);
  } else if (std::find(list.begin(), list.end(), target) == list.end()) {
    list.push_back(target);
    solved = m.ClearPuzzle();
  }
  if (!solved) m.isMoving = false;
}

void Puzzle_S27_Locker_Puzzle::describe(hf::Fields& f) {
  f("rotX", rotX);
  f("rotY", rotY);
  f("rotZ", rotZ);
  f("duration", duration);
  f("curve", curve);
  f("current_count", current_count);
  f("clear_count", clear_count);
}
