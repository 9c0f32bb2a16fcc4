/*
 * Hands the zoom flag, the timer and both sets' waiting and answer lists to the shared highlight
 * refresh every frame.
 */
#include "puzzles/Stage_017/Puzzle_S17_BoxCheck.h"

#include "puzzles/Stage_017/Puzzle_S17_Locker_Manager2.h"

HF_REGISTER_COMPONENT(Puzzle_S17_BoxCheck);

void Puzzle_S17_BoxCheck::update() {
  auto& board = *Puzzle_S17_Locker_Manager2::instance;
  puzzle::refreshHighlights(zoom, delayTimer, {&board.MoonList, &board.SunList},
                            {&board.MoonList_clear, &board.SunList_clear});
}
