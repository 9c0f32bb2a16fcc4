/*
 * Turns a knob one step and counts its position. DoEvent starts the turn with the manager's shared
 * lock, and EndPos releases it, lands the knob and has ClearCheck list or unlist it.
 */
#include "puzzles/Stage_024/Puzzle_S24_Locker_Puzzle.h"

#include "puzzles/PuzzleFrame.h"
#include "puzzles/RotaryPieces.h"
#include "puzzles/Stage_024/Puzzle_S24_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S24_Locker_Puzzle);

void Puzzle_S24_Locker_Puzzle::start() {
  target = &object().parent()->transform();
}

void Puzzle_S24_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  auto& m = Puzzle_S24_Locker_Manager::instance;
  if (!m || m->isMoving) return;
  // Worked out before the turn and set at its end, so the tween's last step can't leave the knob
  // slightly off.
  endRotation = target->rotation() * hf::eulerToQuat({0, rotZ, 0});
  rotateTween =
      puzzle::startTurn(m->isMoving, *target, {0, rotZ, 0}, duration, curve, [this] { EndPos(); });
}

void Puzzle_S24_Locker_Puzzle::EndPos() {
  // Released before ClearCheck, because StageClear sets it again when the lock is solved.
  Puzzle_S24_Locker_Manager::instance->isMoving = false;
  target->setRotation(endRotation);
  ++clear_count;
  ClearCheck();
}

void Puzzle_S24_Locker_Puzzle::ClearCheck() {
  auto& m = *Puzzle_S24_Locker_Manager::instance;
  puzzle::keepIn(m.ClearInfo, target, clear_count == clear_num);
  m.StageClear();
  // Wrapped only after the comparison, so an answer of 5 can match: the fifth turn is tested as 5,
  // then stored as 0.
  if (clear_count > 4) clear_count = 0;
}

void Puzzle_S24_Locker_Puzzle::describe(hf::Fields& f) {
  f("rotZ", rotZ);
  f("duration", duration);
  f("curve", curve);
  f("clear_count", clear_count);
  f("clear_num", clear_num);
}
