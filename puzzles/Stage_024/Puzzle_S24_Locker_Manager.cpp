/*
 * Ends the five-knob puzzle: a knob that has landed updates ClearInfo and calls StageClear, which
 * does nothing until five are listed.
 */
#include "puzzles/Stage_024/Puzzle_S24_Locker_Manager.h"

#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S24_Locker_Manager);

hf::Ref<Puzzle_S24_Locker_Manager> Puzzle_S24_Locker_Manager::instance;

void Puzzle_S24_Locker_Manager::StageClear() {
  if (int(ClearInfo.size()) != kKnobs) return;
  puzzle::playClearSound();
  isMoving = true;
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S24_Locker_Manager::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
