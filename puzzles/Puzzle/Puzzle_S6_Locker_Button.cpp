/*
 * Registers the key; KeypadButton supplies what it does when pressed.
 */
#include "puzzles/Puzzle/Puzzle_S6_Locker_Button.h"

HF_REGISTER_COMPONENT(Puzzle_S6_Locker_Button);
