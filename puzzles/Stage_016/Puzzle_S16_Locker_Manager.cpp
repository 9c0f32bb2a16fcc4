/*
 * Fills the four tile rows at start from the children of their holder transforms. The tile-line
 * buttons then reach the rows, and the two lock flags, through the registered instance.
 */
#include "puzzles/Stage_016/Puzzle_S16_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S16_Locker_Manager);

hf::Ref<Puzzle_S16_Locker_Manager> Puzzle_S16_Locker_Manager::instance;

void Puzzle_S16_Locker_Manager::start() {
  // Rows and holders pair by index, so both arrays must keep the same order.
  puzzle::TileRow* lines[] = {&f_line, &s_line, &t_line, &fs_line};
  hf::Ref<hf::Transform>* holders[] = {&f_Lineobj, &s_Lineobj, &t_Lineobj, &fs_Lineobj};
  for (int i = 0; i < 4; ++i) {
    puzzle::TileRow more = puzzle::childrenOf(**holders[i]);
    lines[i]->insert(lines[i]->end(), more.begin(), more.end());
  }
}

void Puzzle_S16_Locker_Manager::describe(hf::Fields& f) {
  f("f_Lineobj", f_Lineobj, hf::Fields::required);
  f("s_Lineobj", s_Lineobj, hf::Fields::required);
  f("t_Lineobj", t_Lineobj, hf::Fields::required);
  f("fs_Lineobj", fs_Lineobj, hf::Fields::required);
}
