/*
 * Steps the chosen row's ring by one tile and then refreshes its window, in that order, so that
 * the window shows the new arrangement.
 */
#include "puzzles/Stage_013/Puzzle_S13_SlideManager.h"

#include "puzzles/PuzzleFrame.h"

HF_REGISTER_COMPONENT(Puzzle_S13_SlideManager);

hf::Ref<Puzzle_S13_SlideManager> Puzzle_S13_SlideManager::instance;

void Puzzle_S13_SlideManager::MoveRight() {
  // Before a button has chosen a row there is nothing to step.
  if (!thisFloor) return;
  puzzle::ringLastToFront(*thisFloor);
  UpdateObjectStates();
}

void Puzzle_S13_SlideManager::MoveLeft() {
  if (!thisFloor) return;
  puzzle::ringFrontToEnd(*thisFloor);
  UpdateObjectStates();
}

void Puzzle_S13_SlideManager::UpdateObjectStates() {
  if (thisFloor) puzzle::showWindow(*thisFloor, currentIndex, kWindow, 0, lp, rp);
}

void Puzzle_S13_SlideManager::describe(hf::Fields& f) {
  f("lp", lp);
  f("rp", rp);
}
