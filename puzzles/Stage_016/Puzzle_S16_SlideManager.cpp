/*
 * Rotates the chosen line's ring by one tile and lays out the window again. Nothing moves until
 * ChangeThisFloor has named a line.
 */
#include "puzzles/Stage_016/Puzzle_S16_SlideManager.h"

HF_REGISTER_COMPONENT(Puzzle_S16_SlideManager);

hf::Ref<Puzzle_S16_SlideManager> Puzzle_S16_SlideManager::instance;

void Puzzle_S16_SlideManager::MoveUp() {
  if (!thisFloor) return;
  // A ring A B C becomes B C A, and the window still starts at position 1.
  puzzle::ringFrontToEnd(*thisFloor);
  UpdateObjectStates();
}

void Puzzle_S16_SlideManager::MoveDown() {
  if (!thisFloor) return;
  puzzle::ringLastToFront(*thisFloor);
  UpdateObjectStates();
}

void Puzzle_S16_SlideManager::UpdateObjectStates() {
  if (thisFloor) puzzle::showWindow(*thisFloor, currentIndex, kWindow, 1, up, dp);
}

void Puzzle_S16_SlideManager::describe(hf::Fields& f) {
  f("up", up);
  f("dp", dp);
}
