/*
 * Turns a touch into one step of the symbol and one check of the whole lock. The selectors share
 * the manager's ClearInfo list, so whichever is touched last opens it.
 */
#include "puzzles/Stage_025/Puzzle_S25_Locker_Puzzle.h"

#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_025/Puzzle_S25_Locker_Manager.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S25_Locker_Puzzle);

void Puzzle_S25_Locker_Puzzle::start() {
  TakeSymbols(object(), false);
}

void Puzzle_S25_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  if (Puzzle_S25_Locker_Manager::instance->isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  OnButtonClick();
}

void Puzzle_S25_Locker_Puzzle::OnButtonClick() {
  ShowNext();
  ClearCheck();
}

void Puzzle_S25_Locker_Puzzle::ClearCheck() {
  auto& manager = *Puzzle_S25_Locker_Manager::instance;
  // KeepAnswerIn stands first so that it runs at every check; the size is read after it.
  if (KeepAnswerIn(manager.ClearInfo, *this, clear_count) &&
      manager.ClearInfo.size() == std::size_t(Puzzle_S25_Locker_Manager::kSelectors))
    manager.ClearSafeRockPassWord();
}

void Puzzle_S25_Locker_Puzzle::describe(hf::Fields& f) {
  f("currentIndex", currentIndex);
  f("clear_count", clear_count);
}
