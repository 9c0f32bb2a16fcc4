/*
 * Gathers the blocks at start and, when asked by a handle after a turn, compares their number with
 * that of the blocks at their answers. The comparison is by length alone, so ClearInfo must hold
 * each block at most once.
 */
#include "puzzles/Stage_015/Puzzle_S15_Locker_Manager.h"

#include "room/MyEventCtrl.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S15_Locker_Manager);

hf::Ref<Puzzle_S15_Locker_Manager> Puzzle_S15_Locker_Manager::instance;

void Puzzle_S15_Locker_Manager::start() {
  for (auto& child : object().children())
    Block_Obj.emplace_back(&child->transform());
}

void Puzzle_S15_Locker_Manager::OpenWindow() {
  if (ClearInfo.size() != Block_Obj.size()) return;
  key_obj->setActive(true);
  puzzle::playClearSound();
  puzzle::startClearEvent(front_left_glass);
  puzzle::startClearEvent(front_right_glass);
  // The handle has just freed this lock; setting it again keeps further turns from starting.
  isMoving = true;
  isClear = true;
}

void Puzzle_S15_Locker_Manager::describe(hf::Fields& f) {
  f("key_obj", key_obj, hf::Fields::required);
  f("front_left_glass", front_left_glass, hf::Fields::required);
  f("front_right_glass", front_right_glass, hf::Fields::required);
}
