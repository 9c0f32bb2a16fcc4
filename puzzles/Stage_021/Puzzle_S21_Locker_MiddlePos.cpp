/*
 * Remembers in main_mid the last object to come into the shared slot, for a lever to read at its
 * press, and passes each object that stays there to the manager's SlotHolds together with
 * Clear_Obj, the one that belongs.
 */
#include "puzzles/Stage_021/Puzzle_S21_Locker_MiddlePos.h"

#include "core/log.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S21_Locker_MiddlePos);

hf::Ref<Puzzle_S21_Locker_MiddlePos> Puzzle_S21_Locker_MiddlePos::instance;

void Puzzle_S21_Locker_MiddlePos::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S21_Locker_MiddlePos::onTriggerEnter(hf::Component& other) {
  // Kept until another object takes its place, as there is no handler for leaving.
  main_mid = &other.transform();
}

void Puzzle_S21_Locker_MiddlePos::onTriggerStay(hf::Component& other) {
  auto& manager = Puzzle_S21_Locker_Manager::instance;
  if (!manager) return;
  if (!isChange_f && manager->isMoving) {
    isChange_f = true;
    main_mid = &other.transform();
    hf::log::info("{}", other.object().name());
  }
  manager->SlotHolds(Clear_Obj, other.transform());
}

void Puzzle_S21_Locker_MiddlePos::describe(hf::Fields& f) {
  f("Clear_Obj", Clear_Obj, hf::Fields::required);
}
