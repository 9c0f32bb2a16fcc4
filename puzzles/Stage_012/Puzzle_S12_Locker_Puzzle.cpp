/*
 * Ties the shared press button to this panel's manager through its static instance, and adds the
 * press depth to the described fields.
 */
#include "puzzles/Stage_012/Puzzle_S12_Locker_Puzzle.h"

#include "puzzles/Stage_012/Puzzle_S12_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S12_Locker_Puzzle);

PressSequenceManager* Puzzle_S12_Locker_Puzzle::Manager() const {
  return Puzzle_S12_Locker_Manager::instance.get();
}

void Puzzle_S12_Locker_Puzzle::describe(hf::Fields& f) {
  PressSequenceButton::describe(f);
  f("moveZ", moveZ);
}
