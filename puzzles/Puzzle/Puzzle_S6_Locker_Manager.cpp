/*
 * Adds the required answerStr to the fields KeypadManager describes.
 */
#include "puzzles/Puzzle/Puzzle_S6_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S6_Locker_Manager);

void Puzzle_S6_Locker_Manager::describe(hf::Fields& f) {
  KeypadManager::describe(f);
  f("answerStr", answerStr, hf::Fields::required);
}
