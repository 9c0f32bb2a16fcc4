/*
 * Turns a die once per accepted touch. TweenRotation passes the manager's isRotating to the turn,
 * and ChangeDic lowers it at the end, steps the number and asks for a check.
 */
#include "puzzles/Stage_019/Puzzle_S19_Locker_Puzzle.h"

#include "puzzles/PuzzleFrame.h"
#include "puzzles/RotaryPieces.h"
#include "puzzles/Stage_019/Puzzle_S19_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S19_Locker_Puzzle);

void Puzzle_S19_Locker_Puzzle::start() {
  target = &object().child(1).transform();
}

void Puzzle_S19_Locker_Puzzle::TweenRotation() {
  auto& m = Puzzle_S19_Locker_Manager::instance;
  // The flag is the manager's, so while one die turns the whole row ignores touches.
  if (!m || m->isRotating || m->isClear) return;
  rotateTween = puzzle::startTurn(m->isRotating, *target, {0, 0, rotZ}, duration, curve,
                                  [this] { ChangeDic(); });
}

void Puzzle_S19_Locker_Puzzle::ChangeDic() {
  auto& m = *Puzzle_S19_Locker_Manager::instance;
  m.isRotating = false;
  // Stepped before Clear, so that the check sees the new face. With rotZ at 72, five turns make
  // 360 degrees, and the number is back at 1 with the die.
  num = puzzle::nextInRange(num, 1, kFaces);
  m.Clear();
}

void Puzzle_S19_Locker_Puzzle::describe(hf::Fields& f) {
  f("rotZ", rotZ);
  f("duration", duration);
  f("curve", curve);
  f("num", num);
}
