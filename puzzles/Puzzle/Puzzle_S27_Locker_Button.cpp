/*
 * Steps a digit and its label on each tap, then has the manager check all its wheels, until the
 * manager's isClear stops further taps. The manager calls back into Clear.
 */
#include "puzzles/Puzzle/Puzzle_S27_Locker_Button.h"

#include <string>

#include "puzzles/Puzzle/Puzzle_S27_Locker_Manager_.h"
#include "puzzles/PuzzleFrame.h"
#include "render/text_mesh.h"

HF_REGISTER_COMPONENT(Puzzle_S27_Locker_Button);

void Puzzle_S27_Locker_Button::start() {
  if (tmp_num) tmp_num->setColor(puzzle::kBlack);
}

void Puzzle_S27_Locker_Button::OnPress() {
  if (!manager || manager->isClear) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_metal_normal);
  myNum = puzzle::nextDigit(myNum);
  if (tmp_num) tmp_num->setText(std::to_string(myNum));
  // Must follow the change of myNum, which the manager reads from each wheel.
  manager->Check_Answer();
}

void Puzzle_S27_Locker_Button::Clear() {
  if (tmp_num) tmp_num->setColor(puzzle::kWhite);
}

void Puzzle_S27_Locker_Button::describe(hf::Fields& f) {
  f("manager", manager, hf::Fields::required);
  f("tmp_num", tmp_num, hf::Fields::required);
  f("myNum", myNum);
  f.method("Clear", [this] { Clear(); });
}
