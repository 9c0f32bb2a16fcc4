/*
 * Plays the end of the four-symbol lock: the clear sound, the LED's fade, then the clear list from
 * the fade's completion. It checks nothing itself, so the caller must already have found all four
 * answers.
 */
#include "puzzles/Stage_022/Puzzle_S22_Locker_Manager.h"

#include "motion/object_tweens.h"
#include "puzzles/MeshColor.h"
#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S22_Locker_Manager);

hf::Ref<Puzzle_S22_Locker_Manager> Puzzle_S22_Locker_Manager::instance;

void Puzzle_S22_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S22_Locker_Manager::ClearSafeRockPassWord() {
  puzzle::playClearSound();
  puzzle::block(true);
  hf::tween::color(*meshRenderer_led, puzzle::kGreen, kLedSeconds).onComplete([this] {
    // The press that led here raised it and leaves it up when the lock opens.
    isMoving = true;
    puzzle::startClearEvent(eventClear);
    puzzle::block(false);
  });
}

void Puzzle_S22_Locker_Manager::describe(hf::Fields& f) {
  f("eventClear", eventClear, hf::Fields::required);
  f("meshRenderer_led", meshRenderer_led, hf::Fields::required);
}
