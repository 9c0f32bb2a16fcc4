/*
 * A touch turns the parent block under the manager's shared lock, and the end of the turn runs
 * CountCheck, which advances the position and calls ClearCheck. ClearCheck also runs once from
 * start, to enter a block that already stands at its answer.
 */
#include "puzzles/Stage_015/Puzzle_S15_Locker_Puzzle.h"

#include "puzzles/PuzzleFrame.h"
#include "puzzles/RotaryPieces.h"
#include "puzzles/Stage_015/Puzzle_S15_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S15_Locker_Puzzle);

void Puzzle_S15_Locker_Puzzle::start() {
  target = &object().parent()->transform();
  ClearCheck();
}

void Puzzle_S15_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  isStart = true;
  auto& m = Puzzle_S15_Locker_Manager::instance;
  if (!m || m->isMoving) return;
  rotateTween = puzzle::startTurn(m->isMoving, *target, {0, 0, rotZ}, duration, curve,
                                  [this] { CountCheck(); });
}

void Puzzle_S15_Locker_Puzzle::CountCheck() {
  clear_count = puzzle::nextInRange(clear_count, 0, 3);
  ClearCheck();
}

void Puzzle_S15_Locker_Puzzle::ClearCheck() {
  auto& m = *Puzzle_S15_Locker_Manager::instance;
  // Freed before OpenWindow, which sets the lock again on a solve; the other order would undo
  // that.
  m.isMoving = false;
  puzzle::keepIn(m.ClearInfo, target, clear_count == clear_num);
  // False during start, so blocks that begin at their answers cannot open the window untouched.
  if (isStart) m.OpenWindow();
}

void Puzzle_S15_Locker_Puzzle::describe(hf::Fields& f) {
  f("rotZ", rotZ);
  f("duration", duration);
  f("curve", curve);
  f("clear_count", clear_count);
  f("clear_num", clear_num);
}
