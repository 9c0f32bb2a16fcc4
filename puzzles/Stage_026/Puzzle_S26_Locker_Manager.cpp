/*
 * Registers the chest as the instance that its dials return from Manager(), and starts the clear
 * list when the base class calls OnSolved.
 */
#include "puzzles/Stage_026/Puzzle_S26_Locker_Manager.h"

#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S26_Locker_Manager);

hf::Ref<Puzzle_S26_Locker_Manager> Puzzle_S26_Locker_Manager::instance;

void Puzzle_S26_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S26_Locker_Manager::OnSolved() {
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S26_Locker_Manager::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
