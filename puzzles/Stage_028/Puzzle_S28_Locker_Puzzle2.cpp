/*
 * Carries one press through four steps, each begun when the tween before it completes: in, back,
 * turn the dial, judge it. The manager's isMoving is taken at the touch and held through the whole
 * chain, so no other button can start a press in between.
 */
#include "puzzles/Stage_028/Puzzle_S28_Locker_Puzzle2.h"

#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_028/Puzzle_S28_Locker_Manager2.h"

HF_REGISTER_COMPONENT(Puzzle_S28_Locker_Puzzle2);

void Puzzle_S28_Locker_Puzzle2::DoEvent(hf::Vec3 position) {
  auto& manager = Puzzle_S28_Locker_Manager2::instance;
  if (!manager || manager->isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  manager->isMoving = true;
  moveTween = hf::tween::moveBy(transform(), {0, 0, moveZ}, duration, hf::Space::local);
  // The way back ends here, so this must be read before the tween has moved the button.
  curPos = transform().position();
  moveTween.ease(curve).onComplete([this] { OnMoveComplete(); });
}

void Puzzle_S28_Locker_Puzzle2::OnMoveComplete() {
  moveTween = hf::tween::move(transform(), curPos, duration).ease(curve).onComplete([this] {
    MoveClock();
  });
}

void Puzzle_S28_Locker_Puzzle2::MoveClock() {
  rotateTween = puzzle::turnStep(*target, {0, 0, rotZ}, duration, curve).link(*this);
  rotateTween.onComplete([this] { ClearCheck(); });
}

void Puzzle_S28_Locker_Puzzle2::ClearCheck() {
  auto& manager = Puzzle_S28_Locker_Manager2::instance;
  if (!manager) return;
  clear_count = puzzle::nextInRange(clear_count, 1, kPositions);
  // Called on a match or not, so a dial turned past its answer leaves the list. With clear_check
  // 3, the second press puts the dial in and the third takes it out.
  puzzle::keepIn(manager->ClearInfo, target, clear_count == clear_check);
  if (int(manager->ClearInfo.size()) == Puzzle_S28_Locker_Manager2::kDials) {
    manager->ClearPuzzle();
  } else {
    manager->isMoving = false;
  }
}

void Puzzle_S28_Locker_Puzzle2::describe(hf::Fields& f) {
  f("target", target, hf::Fields::required);
  f("rotZ", rotZ);
  f("moveZ", moveZ);
  f("duration", duration);
  f("clear_check", clear_check);
  f("curve", curve);
}
