/*
 * Polls the two objects every frame and starts the clear event after a delay once both are active.
 */
#include "puzzles/Stage_009/Puzzle_S9_Locker_Rocker_Manager.h"

#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S9_Locker_Rocker_Manager);

void Puzzle_S9_Locker_Rocker_Manager::update() {
  if (isOpen || !R_obj->object().activeSelf() || !L_obj->object().activeSelf()) return;
  // Latched before the delay, since update would otherwise queue another OpenBox on every frame of
  // the wait.
  isOpen = true;
  invoke("OpenBox", kOpenDelay, [this] { OpenBox(); });
}

void Puzzle_S9_Locker_Rocker_Manager::OpenBox() {
  puzzle::startClearEvent(eventClear);
}

void Puzzle_S9_Locker_Rocker_Manager::describe(hf::Fields& f) {
  f("R_obj", R_obj, hf::Fields::required);
  f("L_obj", L_obj, hf::Fields::required);
  f("eventClear", eventClear, hf::Fields::required);
}
