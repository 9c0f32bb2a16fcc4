/*
 * Checks two rows of dice with one shared routine. start takes each row in child order; BackClear
 * and FrontClear give clearRow that row's dice, answers, flag and events, and a die calls the one
 * for its row when its turn ends. The rows are solved separately but share isRotating, so a
 * turning die holds up both.
 */
#include "puzzles/Stage_020/Puzzle_S20_Locker_Manager.h"

#include "core/log.h"
#include "puzzles/RotaryPieces.h"
#include "puzzles/Stage_020/Puzzle_S20_Locker_Puzzle.h"
#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S20_Locker_Manager);

hf::Ref<Puzzle_S20_Locker_Manager> Puzzle_S20_Locker_Manager::instance;

namespace {
// One row's check: all faces equal its answers sets its flag and opens its two glasses.
void clearRow(const std::vector<hf::Ref<hf::Transform>>& dice, const std::vector<int>& answers,
              bool& isClear, const hf::Ref<MyEventCtrl>& left, const hf::Ref<MyEventCtrl>& right) {
  // Position counts: faces 2, 5 against answers 5, 2 leave the row unsolved.
  if (!puzzle::facesMatch<Puzzle_S20_Locker_Puzzle>(dice, answers)) return;
  // This is a reference to the manager's flag for the row, so raising it stops that row's dice and
  // leaves the other's free.
  isClear = true;
  puzzle::playClearSound();
  puzzle::startClearEvent(left);
  puzzle::startClearEvent(right);
  hf::log::info("All values match!");
}
}  // namespace

void Puzzle_S20_Locker_Manager::start() {
  for (auto& child : back_dic_obj->object().children())
    back_dic_obj_list.emplace_back(&child->transform());
  for (auto& child : front_dic_obj->object().children())
    front_dic_obj_list.emplace_back(&child->transform());
}

void Puzzle_S20_Locker_Manager::BackClear() {
  // The back row's two events are the ones named black_.
  clearRow(back_dic_obj_list, back_dic_num_, back_isClear, black_left_glass, black_right_glass);
}

void Puzzle_S20_Locker_Manager::FrontClear() {
  clearRow(front_dic_obj_list, front_dic_num_, front_isClear, front_left_glass, front_right_glass);
}

void Puzzle_S20_Locker_Manager::describe(hf::Fields& f) {
  f("back_dic_obj", back_dic_obj, hf::Fields::required);
  f("front_dic_obj", front_dic_obj, hf::Fields::required);
  f("back_dic_num_", back_dic_num_, hf::Fields::required);
  f("front_dic_num_", front_dic_num_, hf::Fields::required);
  f("black_left_glass", black_left_glass, hf::Fields::required);
  f("black_right_glass", black_right_glass, hf::Fields::required);
  f("front_left_glass", front_left_glass, hf::Fields::required);
  f("front_right_glass", front_right_glass, hf::Fields::required);
}
