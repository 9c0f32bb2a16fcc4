/*
 * Gathers the dice in child order at start and compares their faces with the answers each time
 * Clear is called, which a die does at the end of its turn. A match raises isClear, and from then
 * on the dice refuse touches.
 */
#include "puzzles/Stage_019/Puzzle_S19_Locker_Manager.h"

#include "core/log.h"
#include "puzzles/RotaryPieces.h"
#include "puzzles/Stage_019/Puzzle_S19_Locker_Puzzle.h"
#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S19_Locker_Manager);

hf::Ref<Puzzle_S19_Locker_Manager> Puzzle_S19_Locker_Manager::instance;

void Puzzle_S19_Locker_Manager::start() {
  for (auto& child : dic_obj->object().children())
    dic_obj_list.emplace_back(&child->transform());
}

void Puzzle_S19_Locker_Manager::Clear() {
  if (!puzzle::facesMatch<Puzzle_S19_Locker_Puzzle>(dic_obj_list, dic_num_clear)) return;
  // Clear does not test this flag itself; TweenRotation does, so no new turn starts after the
  // solve.
  isClear = true;
  puzzle::playClearSound();
  puzzle::startClearEvent(myEvent_clear);
  hf::log::info("All values match!");
}

void Puzzle_S19_Locker_Manager::describe(hf::Fields& f) {
  f("dic_obj", dic_obj, hf::Fields::required);
  f("dic_num_clear", dic_num_clear, hf::Fields::required);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
