/*
 * Decides when the clocks are solved and starts the clear list. The buttons keep ClearInfo current
 * and call ClearCheck after each turn.
 */
#include "puzzles/Stage_005/Puzzle_S5_Locker_Manager.h"

#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "room/TurnRoom.h"

HF_REGISTER_COMPONENT(Puzzle_S5_Locker_Manager);

hf::Ref<Puzzle_S5_Locker_Manager> Puzzle_S5_Locker_Manager::instance;

void Puzzle_S5_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S5_Locker_Manager::ClearCheck() {
  if (int(ClearInfo.size()) != kDials || isClear) return;
  puzzle::playClearSound();
  // Set before the clear steps so that a further check returns above and the list starts once.
  isClear = true;
  if (TurnRoom::instance && TurnRoom::instance->view == TurnRoom::VIEW::Front)
    puzzle::turnToOtherHalf();
  StageClear();
}

void Puzzle_S5_Locker_Manager::StageClear() {
  puzzle::block(true);
  puzzle::startClearEvent(myEvent_clear);
  puzzle::block(false);
}

void Puzzle_S5_Locker_Manager::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
