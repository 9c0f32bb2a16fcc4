/*
 * Advances a selector's symbol at a touch and keeps its set's answer list in the manager current.
 * DoEvent changes and checks the symbol before the press motion begins; ClearCheck reports the set
 * when its list holds four entries. The manager's isMoving covers one press across both sets.
 */
#include "puzzles/Stage_016/Puzzle_S16_Locker_Puzzle2.h"

#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_016/Puzzle_S16_Locker_Manager2.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S16_Locker_Puzzle2);

void Puzzle_S16_Locker_Puzzle2::start() {
  num = &object().child(0).transform();
  TakeSymbols(num->object(), true);
  // Counts a symbol that is already right before the first touch. The manager's instance must
  // exist by now; it is registered in awake.
  ClearCheck();
}

void Puzzle_S16_Locker_Puzzle2::DoEvent(hf::Vec3 _hit) {
  auto& manager = *Puzzle_S16_Locker_Manager2::instance;
  if (manager.isMoving || isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  OnButtonClick();
  // Set even when the click has just completed the set, because the press still runs and its
  // return clears the flag for the other set.
  manager.isMoving = true;
  Press(transform(), nullptr, [this] { ReturnToOriginalPosition(); }, true);
}

void Puzzle_S16_Locker_Puzzle2::OnButtonClick() {
  ShowNext();
  ClearCheck();
}

void Puzzle_S16_Locker_Puzzle2::ClearCheck() {
  auto& manager = *Puzzle_S16_Locker_Manager2::instance;
  auto& list = isHeart ? manager.HeartClear : manager.DiamondClear;
  if (!KeepAnswerIn(list, *this, clear_count)) return;
  if (list.size() != std::size_t(Puzzle_S16_Locker_Manager2::kSetSize)) return;
  (isHeart ? manager.H_clear : manager.D_clear) = true;
  manager.ClearSafeRockPassWord(isHeart);
}

// Once back, the next press may come; nothing is counted here.
void Puzzle_S16_Locker_Puzzle2::ReturnToOriginalPosition() {
  Puzzle_S16_Locker_Manager2::instance->isMoving = false;
}

void Puzzle_S16_Locker_Puzzle2::describe(hf::Fields& f) {
  f("clear_count", clear_count);
  f("isHeart", isHeart);
  DescribePress(f);
}
