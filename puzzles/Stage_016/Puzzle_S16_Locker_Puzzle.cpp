/*
 * Supplies the parts of a slide button's press that are special to the tile lines. Both locks live
 * in the line manager, so the buttons share them. CheckFloor has to run before ClearChecking,
 * which rotates whichever line the slide manager was last given.
 */
#include "puzzles/Stage_016/Puzzle_S16_Locker_Puzzle.h"

#include "puzzles/Stage_016/Puzzle_S16_Locker_Manager.h"
#include "puzzles/Stage_016/Puzzle_S16_SlideManager.h"

HF_REGISTER_COMPONENT(Puzzle_S16_Locker_Puzzle);

bool& Puzzle_S16_Locker_Puzzle::pressLock() {
  return Puzzle_S16_Locker_Manager::instance->isMoving;
}

bool& Puzzle_S16_Locker_Puzzle::slideLock() {
  return Puzzle_S16_Locker_Manager::instance->isSlider;
}

void Puzzle_S16_Locker_Puzzle::CheckFloor() {
  auto& m = *Puzzle_S16_Locker_Manager::instance;
  auto& slides = *Puzzle_S16_SlideManager::instance;
  // A later flag wins: with f_line and t_line both set, t_line is driven. With none set, the line
  // chosen earlier stays.
  if (f_line) slides.ChangeThisFloor(m.f_line);
  if (s_line) slides.ChangeThisFloor(m.s_line);
  if (t_line) slides.ChangeThisFloor(m.t_line);
  if (fs_line) slides.ChangeThisFloor(m.fs_line);
}

void Puzzle_S16_Locker_Puzzle::ClearChecking() {
  auto& slides = *Puzzle_S16_SlideManager::instance;
  if (isUp) {
    slides.MoveUp();
  } else {
    slides.MoveDown();
  }
  // Released last, once the ring has its new order.
  Puzzle_S16_Locker_Manager::instance->isSlider = false;
}

void Puzzle_S16_Locker_Puzzle::describe(hf::Fields& f) {
  SlideRowButton::describe(f);
  f("isUp", isUp);
  f("f_line", f_line);
  f("s_line", s_line);
  f("t_line", t_line);
  f("fs_line", fs_line);
  f("slider_moveY", slider_moveY);
  f("btn_moveX", btn_moveX);
}
