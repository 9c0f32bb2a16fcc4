/*
 * Ties a tile to the shared board: the manager holds the waiting list, the lock and the grid
 * order, and the tile supplies its lift and starts the swap when joinWaiting says so.
 */
#include "puzzles/Stage_034/Puzzle_S34_Locker_Puzzle.h"

#include "puzzles/Stage_034/Puzzle_S34_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S34_Locker_Puzzle);

bool Puzzle_S34_Locker_Puzzle::BoardLocked() const {
  return Puzzle_S34_Locker_Manager::instance->main_isMoving;
}

void Puzzle_S34_Locker_Puzzle::ListInfo() {
  if (puzzle::joinWaiting(Puzzle_S34_Locker_Manager::instance->frameList, transform()))
    ChangePos_Frame();
}

void Puzzle_S34_Locker_Puzzle::ChangePos_Frame() {
  auto& board = *Puzzle_S34_Locker_Manager::instance;
  puzzle::swapCrossing({board.frameList, board.main_isMoving}, kRaise, kSlideAxis, Lift(),
                       change_duration, curve, [](hf::Transform& a, hf::Transform& b) {
                         auto& board = *Puzzle_S34_Locker_Manager::instance;
                         // The order must be exchanged before the check, which reads the numbers
                         // through it; the other way round it would judge the old arrangement.
                         board.ChangeObjectOrderMoon(&a, &b);
                         board.ClearCheck();
                       });
}

void Puzzle_S34_Locker_Puzzle::describe(hf::Fields& f) {
  SwapPiece::describe(f);
  f("moveY", moveY);
  f("count", count);
}
