/*
 * Ties each dial to the door lock's registered manager, or to null while there is none.
 */
#include "puzzles/Stage_018/Puzzle_S18_Locker_Puzzle2.h"

#include "puzzles/Stage_018/Puzzle_S18_Locker_Manager2.h"

HF_REGISTER_COMPONENT(Puzzle_S18_Locker_Puzzle2);

DigitDialManager* Puzzle_S18_Locker_Puzzle2::Manager() const {
  return Puzzle_S18_Locker_Manager2::instance.get();
}
