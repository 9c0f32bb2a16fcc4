/*
 * Handles what comes into a slot: entering attaches the object to the carrier, and staying reports
 * it to the manager together with the object the slot is meant for.
 */
#include "puzzles/Stage_021/Puzzle_S21_Locker_CheckPos.h"

#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S21_Locker_CheckPos);

void Puzzle_S21_Locker_CheckPos::onTriggerEnter(hf::Component& other) {
  hf::Object& object = other.object();
  hf::Object& parent = parent_obj->object();
  // What holds the carrier cannot go onto it.
  if (&object == &parent || parent.isChildOf(object)) return;
  object.setParent(&parent, true);
}

void Puzzle_S21_Locker_CheckPos::onTriggerStay(hf::Component& other) {
  // A report made before the manager has registered is dropped; the next one while the object
  // stays makes up for it.
  if (auto& manager = Puzzle_S21_Locker_Manager::instance)
    manager->SlotHolds(Clear_Obj, other.transform());
}

void Puzzle_S21_Locker_CheckPos::describe(hf::Fields& f) {
  f("parent_obj", parent_obj, hf::Fields::required);
  f("Clear_Obj", Clear_Obj, hf::Fields::required);
}
