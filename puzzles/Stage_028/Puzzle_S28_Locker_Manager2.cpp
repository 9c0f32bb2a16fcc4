/*
 * Holds what the dial buttons share, the ClearInfo list and the isMoving lock, and plays the
 * ending when a button finds the list full.
 */
#include "puzzles/Stage_028/Puzzle_S28_Locker_Manager2.h"

#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S28_Locker_Manager2);

hf::Ref<Puzzle_S28_Locker_Manager2> Puzzle_S28_Locker_Manager2::instance;

void Puzzle_S28_Locker_Manager2::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S28_Locker_Manager2::ClearPuzzle() {
  puzzle::playClearSound();
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S28_Locker_Manager2::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
