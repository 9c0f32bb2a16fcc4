/*
 * Connects this dial to the strongbox manager through the static instance of that class.
 */
#include "puzzles/Stage_013/Puzzle_S13_Locker_Puzzle.h"

#include "puzzles/Stage_013/Puzzle_S13_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S13_Locker_Puzzle);

DigitDialManager* Puzzle_S13_Locker_Puzzle::Manager() const {
  return Puzzle_S13_Locker_Manager::instance.get();
}
