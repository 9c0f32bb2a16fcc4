/*
 * Judges the board by the size of Light, which the switches edit directly before calling Clear; a
 * solving count latches isClear, which also makes the switches ignore presses.
 */
#include "puzzles/Stage_010/Puzzle_S10_Locker_Manager.h"

#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "room/TurnRoom.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S10_Locker_Manager);

void Puzzle_S10_Locker_Manager::Clear() {
  // The count must match exactly: 8 or 10 lit lamps leave the board open. Which lamps they are
  // does not matter.
  if (isClear || Light.size() != std::size_t(kLitToSolve)) return;
  isClear = true;
  if (TurnRoom::instance && TurnRoom::instance->view == TurnRoom::VIEW::Back)
    puzzle::turnToOtherHalf();
  StageClear();
}

void Puzzle_S10_Locker_Manager::StageClear() {
  puzzle::playClearSound();
  puzzle::block(true);
  puzzle::startClearEvent(myEvent_clear);
  puzzle::block(false);
}

void Puzzle_S10_Locker_Manager::StartLightOff() {
  for (auto& lamp : Light_p->object().children())
    lamp->setActive(false);
}

void Puzzle_S10_Locker_Manager::describe(hf::Fields& f) {
  f("Light_p", Light_p, hf::Fields::required);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f.method("StartLightOff", [this] { StartLightOff(); });
}
