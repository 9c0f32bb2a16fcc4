/*
 * Registers the lock's component type; its opening rule is inline in the header.
 */
#include "puzzles/Puzzle/Puzzle_S0_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S0_Locker_Manager);
