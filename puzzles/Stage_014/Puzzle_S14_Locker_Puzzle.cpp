/*
 * Compares the inventory's itemNum with this slot's clear_num and, on a match, shows and lifts the
 * key.
 */
#include "puzzles/Stage_014/Puzzle_S14_Locker_Puzzle.h"

#include "UI/UI_Inventory.h"
#include "motion/object_tweens.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S14_Locker_Puzzle);

void Puzzle_S14_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  if (UI_Inventory::instance && UI_Inventory::instance->itemNum == clear_num) MoveKey();
}

void Puzzle_S14_Locker_Puzzle::MoveKey() {
  key->object().setActive(true);
  // The zero w leaves out the key's position but keeps its rotation and scale: at a world scale of
  // 0.5 the lift is 1 unit.
  hf::Vec3 lift = hf::Vec3(key->localToWorld() * hf::Vec4(0, kLift, 0, 0));
  hf::tween::move(*key, key->position() + lift, duration);
}

void Puzzle_S14_Locker_Puzzle::describe(hf::Fields& f) {
  f("key", key, hf::Fields::required);
  f("clear_num", clear_num);
  f("duration", duration);
}
