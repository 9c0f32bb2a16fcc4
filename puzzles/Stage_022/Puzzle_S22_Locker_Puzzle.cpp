#include "puzzles/Stage_022/Puzzle_S22_Locker_Puzzle.h"

#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_022/Puzzle_S22_Locker_Manager.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S22_Locker_Puzzle);

void Puzzle_S22_Locker_Puzzle::start() {
  TakeSymbols(num->object(), true);
  ClearCheck();  // one that starts on its answer counts at once
}

void Puzzle_S22_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  auto& manager = *Puzzle_S22_Locker_Manager::instance;
  if (manager.isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  OnButtonClick();
  manager.isMoving = true;
  Press(transform(), [this] { ReturnToOriginalPosition(); }, [this] { OnReturned(); }, true);
}

void Puzzle_S22_Locker_Puzzle::OnButtonClick() {
  ShowNext();
  ClearCheck();
}

void Puzzle_S22_Locker_Puzzle::ClearCheck() {
  KeepAnswerIn(Puzzle_S22_Locker_Manager::instance->ClearInfo, *this, clear_count);
}

// At the bottom of the press: whether all four match is noted now and acted on once the button
// is back.
void Puzzle_S22_Locker_Puzzle::ReturnToOriginalPosition() {
  opensWhenBack_ = Puzzle_S22_Locker_Manager::instance->ClearInfo.size() ==
                   std::size_t(Puzzle_S22_Locker_Manager::kSelectors);
}

void Puzzle_S22_Locker_Puzzle::OnReturned() {
  auto& manager = *Puzzle_S22_Locker_Manager::instance;
  if (opensWhenBack_) {
    manager.ClearSafeRockPassWord();
  } else {
    manager.isMoving = false;
  }
}

void Puzzle_S22_Locker_Puzzle::describe(hf::Fields& f) {
  f("num", num, hf::Fields::required);
  f("clear_count", clear_count);
  DescribePress(f);
}
