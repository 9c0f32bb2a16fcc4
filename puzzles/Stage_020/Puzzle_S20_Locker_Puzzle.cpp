/*
 * Turns a die and reports to its own row. isBack makes the same choice twice: which solved flag
 * TweenRotation tests, and which check ChangeDic calls.
 */
#include "puzzles/Stage_020/Puzzle_S20_Locker_Puzzle.h"

#include "puzzles/PuzzleFrame.h"
#include "puzzles/RotaryPieces.h"
#include "puzzles/Stage_020/Puzzle_S20_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S20_Locker_Puzzle);

void Puzzle_S20_Locker_Puzzle::TweenRotation() {
  auto& m = Puzzle_S20_Locker_Manager::instance;
  // isRotating covers both rows, the solved flag just this die's.
  if (!m || m->isRotating || (isBack ? m->back_isClear : m->front_isClear)) return;
  rotateTween = puzzle::startTurn(m->isRotating, transform(), {0, 0, rotZ}, duration, curve,
                                  [this] { ChangeDic(); });
}

void Puzzle_S20_Locker_Puzzle::ChangeDic() {
  auto& m = *Puzzle_S20_Locker_Manager::instance;
  m.isRotating = false;
  // Stepped before the check so that it sees the new face; with rotZ at 60, six turns make 360
  // degrees and lead back to 1.
  num = puzzle::nextInRange(num, 1, kFaces);
  if (isBack) {
    m.BackClear();
  } else {
    m.FrontClear();
  }
}

void Puzzle_S20_Locker_Puzzle::describe(hf::Fields& f) {
  f("rotZ", rotZ);
  f("duration", duration);
  f("curve", curve);
  f("num", num);
  f("isBack", isBack);
}
