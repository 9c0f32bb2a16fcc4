/*
 * Keeps the lists and the lock that the tiles share. A tile adds its matched pair to ClearObj
 * before it calls ClearRock, which returns until there are four and then shuts the tiles for good.
 */
#include "puzzles/Stage_023/Puzzle_S23_Locker_Manager.h"

#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S23_Locker_Manager);

hf::Ref<Puzzle_S23_Locker_Manager> Puzzle_S23_Locker_Manager::instance;

void Puzzle_S23_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S23_Locker_Manager::ClearRock() {
  if (int(ClearObj.size()) != kPairs) return;
  puzzle::playClearSound();
  puzzle::startClearEvent(myEvent_clear);
  main_isMoving = true;
}

void Puzzle_S23_Locker_Manager::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
