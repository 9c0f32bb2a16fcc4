/*
 * Connects the tap handling of SwapPiece to Puzzle_S29_Locker_Manager02. A frame joins the board's
 * waiting list, and when joinWaiting returns true that same frame starts the swap, lending its
 * duration and curve.
 */
#include "puzzles/Puzzle/Puzzle_S29_Locker_Puzzle02.h"

#include "puzzles/Puzzle/Puzzle_S29_Locker_Manager02.h"

HF_REGISTER_COMPONENT(Puzzle_S29_Locker_Puzzle02);

bool Puzzle_S29_Locker_Puzzle02::BoardLocked() const {
  return Puzzle_S29_Locker_Manager02::instance->main_isMoving;
}

void Puzzle_S29_Locker_Puzzle02::ListInfo() {
  if (puzzle::joinWaiting(Puzzle_S29_Locker_Manager02::instance->frameList, transform()))
    ChangePos_Frame();
}

void Puzzle_S29_Locker_Puzzle02::ChangePos_Frame() {
  auto& board = *Puzzle_S29_Locker_Manager02::instance;
  puzzle::swapCrossing({board.frameList, board.main_isMoving}, kRaise, kSlideAxis, Lift(),
                       change_duration, curve, [](hf::Transform& a, hf::Transform& b) {
                         auto& board = *Puzzle_S29_Locker_Manager02::instance;
                         // The exchange is recorded first because ClearInfo compares frame_cur
                         // with the answer.
                         board.ChangeObjectOrderMoon(&a, &b);
                         board.ClearInfo();
                       });
}

void Puzzle_S29_Locker_Puzzle02::describe(hf::Fields& f) {
  SwapPiece::describe(f);
  f("moveX", moveX);
}
