/*
 * Runs one clock button from touch to judgement. DoEvent takes the manager's lock and presses, the
 * bottom of the press starts both the clock's turn and the button's return, and the end of the
 * turn updates the manager's list and asks it to check.
 */
#include "puzzles/Stage_005/Puzzle_S5_Locker_Puzzle.h"

#include <cmath>

#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_005/Puzzle_S5_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S5_Locker_Puzzle);

void Puzzle_S5_Locker_Puzzle::DoEvent(hf::Vec3 position) {
  auto& manager = Puzzle_S5_Locker_Manager::instance;
  if (!manager || manager->isMoving || manager->isClear) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  manager->isMoving = true;
  curPos = transform().position();
  moveTween = hf::tween::move(transform(), curPos + hf::Vec3(moveX, moveY, moveZ), duration)
                  .ease(curve)
                  .onComplete([this] { ReturnToOriginalPosition(); });
}

void Puzzle_S5_Locker_Puzzle::ReturnToOriginalPosition() {
  MoveClock();
  // The lock is released through the instance looked up at that moment, so a manager that is gone
  // by then is skipped.
  moveTween = hf::tween::move(transform(), curPos, duration).ease(curve).onComplete([] {
    if (auto& manager = Puzzle_S5_Locker_Manager::instance) manager->isMoving = false;
  });
}

void Puzzle_S5_Locker_Puzzle::MoveClock() {
  rotateTween = puzzle::turnStep(*Clock, {rotX, rotY, rotZ}, duration, curve).link(*this);
  rotateTween.onComplete([this] { ClearCheck(); });
  if (Copy) copyTween = puzzle::turnStep(*Copy, {rotX, rotY, rotZ}, duration, curve).link(*this);
}

int Puzzle_S5_Locker_Puzzle::ClockPosition() const {
  hf::Vec3 e = Clock->eulerAngles();
  float angle = std::fmod(blue_clock ? e.z : e.x, 360.0f);
  // fmod keeps the sign, so -90 becomes 270 here and gives position 6; 100 degrees gives 2.22,
  // which rounds to 2.
  if (angle < 0) angle += 360;
  return hf::roundHalfEven(angle / kPositionDegrees);
}

void Puzzle_S5_Locker_Puzzle::ClearCheck() {
  auto& manager = Puzzle_S5_Locker_Manager::instance;
  if (!manager) return;
  // A clock turned away from its answer leaves the list again, and one already listed is not added
  // twice, so the list's size counts distinct clocks.
  puzzle::keepIn(manager->ClearInfo, Clock, ClockPosition() == clearangle);
  manager->ClearCheck();
}

void Puzzle_S5_Locker_Puzzle::describe(hf::Fields& f) {
  f("Clock", Clock, hf::Fields::required);
  f("Copy", Copy);
  f("curve", curve);
  f("moveX", moveX);
  f("moveY", moveY);
  f("moveZ", moveZ);
  f("rotX", rotX);
  f("rotY", rotY);
  f("rotZ", rotZ);
  f("duration", duration);
  f("clearangle", clearangle);
  f("blue_clock", blue_clock);
}
