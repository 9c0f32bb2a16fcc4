/*
 * Supplies the shared slide button with this puzzle's locks, row choice and final check.
 * CheckFloor hands a row to the slide manager, and ClearChecking steps that row's ring before it
 * tests the solve. Both managers must be registered by then, as their instances are used without a
 * test.
 */
#include "puzzles/Stage_013/Puzzle_S13_Locker_Puzzle2.h"

#include "puzzles/Stage_013/Puzzle_S13_Locker_Manager2.h"
#include "puzzles/Stage_013/Puzzle_S13_SlideManager.h"

HF_REGISTER_COMPONENT(Puzzle_S13_Locker_Puzzle2);

// Returned by reference, so that what the base writes reaches the one flag the buttons share.
bool& Puzzle_S13_Locker_Puzzle2::pressLock() {
  return Puzzle_S13_Locker_Manager2::instance->isMoving;
}

bool& Puzzle_S13_Locker_Puzzle2::slideLock() {
  return Puzzle_S13_Locker_Manager2::instance->isSlider;
}

void Puzzle_S13_Locker_Puzzle2::CheckFloor() {
  auto& m = *Puzzle_S13_Locker_Manager2::instance;
  auto& slides = *Puzzle_S13_SlideManager::instance;
  // Each set flag replaces the row chosen before it: with f_floor and t_floor both set, the third
  // row is driven.
  if (f_floor) slides.ChangeThisFloor(m.f_floor);
  if (s_floor) slides.ChangeThisFloor(m.s_floor);
  if (t_floor) slides.ChangeThisFloor(m.t_floor);
}

void Puzzle_S13_Locker_Puzzle2::ClearChecking() {
  auto& slides = *Puzzle_S13_SlideManager::instance;
  if (isRight) {
    slides.MoveRight();
  } else {
    slides.MoveLeft();
  }
  auto& m = *Puzzle_S13_Locker_Manager2::instance;
  if (int(m.ClearInfo.size()) == Puzzle_S13_Locker_Manager2::kTargets) {
    m.Clear();
  } else {
    // Only an unsolved slide frees the lock; after Clear it stays set.
    m.isSlider = false;
  }
}

void Puzzle_S13_Locker_Puzzle2::describe(hf::Fields& f) {
  SlideRowButton::describe(f);
  f("isRight", isRight);
  f("f_floor", f_floor);
  f("s_floor", s_floor);
  f("t_floor", t_floor);
  f("slider_moveX", slider_moveX);
  f("btn_moveZ", btn_moveZ);
}
