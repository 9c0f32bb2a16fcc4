/*
 * Steps a selector of the set lock. DoEvent raises the manager's isMoving, which the selectors
 * share, so they move one at a time. When the button is back, OnMoveComplete leads to ShowNext and
 * then ClearCheck, in that order, so that the index written to ClearInfo is that of the new
 * symbol.
 */
#include "puzzles/Stage_021/Puzzle_S21_Locker_Puzzle3.h"

#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager3.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S21_Locker_Puzzle3);

void Puzzle_S21_Locker_Puzzle3::start() {
  num = &object().child(0).transform();
  TakeSymbols(num->object(), false);
}

void Puzzle_S21_Locker_Puzzle3::DoEvent(hf::Vec3 _hit) {
  auto& manager = *Puzzle_S21_Locker_Manager3::instance;
  if (manager.isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  manager.isMoving = true;
  puzzle::pressAndReturn(*this, {0, 0, moveZ}, duration, curve, curPos, moveTween,
                         [this] { OnMoveComplete(); });
}

// Back from the press: the symbol steps on, then the lock checks.
void Puzzle_S21_Locker_Puzzle3::OnMoveComplete() {
  OnButtonClick();
}

void Puzzle_S21_Locker_Puzzle3::OnButtonClick() {
  ShowNext();
  ClearCheck();
}

void Puzzle_S21_Locker_Puzzle3::ClearCheck() {
  auto& manager = *Puzzle_S21_Locker_Manager3::instance;
  hf::at_index(manager.ClearInfo, clear_list_num) = currentIndex;
  // Lowered before the check, because ClearPuzzle raises it again when the lists match; lowered
  // afterwards, it would let presses into an opened lock.
  manager.isMoving = false;
  manager.ClearPuzzle();
}

void Puzzle_S21_Locker_Puzzle3::describe(hf::Fields& f) {
  f("clear_list_num", clear_list_num);
  f("moveZ", moveZ);
  f("duration", duration);
  f("curve", curve);
}
