/*
 * Runs the opening of the lock. ClearSafeRockPassWord raises isMoving, the flag each selector
 * reads before it accepts a touch, and then starts Open as a sequence.
 */
#include "puzzles/Stage_025/Puzzle_S25_Locker_Manager.h"

#include "puzzles/LampTweens.h"
#include "puzzles/PuzzleFrame.h"
#include "render/sprite_renderer.h"
#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S25_Locker_Manager);

hf::Ref<Puzzle_S25_Locker_Manager> Puzzle_S25_Locker_Manager::instance;

void Puzzle_S25_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S25_Locker_Manager::ClearSafeRockPassWord() {
  isMoving = true;  // for good: the selectors take no more touches
  puzzle::playClearSound();
  startSequence(Open());
}

hf::Sequence Puzzle_S25_Locker_Manager::Open() {
  // The wait keeps the clear list from starting until the 0.2 s flash is over.
  co_await puzzle::flashSpriteGreen(sp_led, kFlashSeconds);
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S25_Locker_Manager::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("sp_led", sp_led, hf::Fields::required);
}
