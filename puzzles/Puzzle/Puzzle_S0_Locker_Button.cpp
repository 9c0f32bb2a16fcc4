/*
 * Registers the key's component type and adds no behaviour here.
 */
#include "puzzles/Puzzle/Puzzle_S0_Locker_Button.h"

HF_REGISTER_COMPONENT(Puzzle_S0_Locker_Button);
