/*
 * Solves the puzzle once ClearInfo, which the pieces fill through the static instance, holds four
 * entries.
 */
#include "puzzles/Puzzle/Puzzle_S27_Locker_Manager.h"

#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S27_Locker_Manager);

hf::Ref<Puzzle_S27_Locker_Manager> Puzzle_S27_Locker_Manager::instance;

bool Puzzle_S27_Locker_Manager::ClearPuzzle() {
  if (int(ClearInfo.size()) != kPieces) return false;
  puzzle::playClearSound();
  // The caller leaves this set when it gets true, so no piece turns again.
  isMoving = true;
  puzzle::startClearEvent(myEvent_clear);
  return true;
}

void Puzzle_S27_Locker_Manager::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
