/*
 * Connects a moon or sun tile to the swap board. ListInfo puts the tile on its set's waiting list
 * and, when joinWaiting returns true, has the set's two tiles exchanged by ChangePos. The two sets
 * differ only in the list and the reorder method they pass.
 */
#include "puzzles/Stage_017/Puzzle_S17_Locker_Puzzle2.h"

#include "puzzles/Stage_017/Puzzle_S17_Locker_Manager2.h"
#include "room/Touch_Control.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S17_Locker_Puzzle2);

bool Puzzle_S17_Locker_Puzzle2::BoardLocked() const {
  // A missing Touch_Control counts as not viewing, so the board's own flag then decides alone.
  return Puzzle_S17_Locker_Manager2::instance->main_isMoving ||
         (Touch_Control::instance && Touch_Control::instance->isView);
}

void Puzzle_S17_Locker_Puzzle2::ListInfo() {
  auto& board = *Puzzle_S17_Locker_Manager2::instance;
  if (!puzzle::joinWaiting(sun_block ? board.SunList : board.MoonList, *target)) return;
  if (sun_block) {
    ChangePos_Sun();
  } else {
    ChangePos_Moon();
  }
}

void Puzzle_S17_Locker_Puzzle2::ChangePos_Moon() {
  ChangePos(Puzzle_S17_Locker_Manager2::instance->MoonList,
            &Puzzle_S17_Locker_Manager2::ChangeObjectOrderMoon);
}

void Puzzle_S17_Locker_Puzzle2::ChangePos_Sun() {
  ChangePos(Puzzle_S17_Locker_Manager2::instance->SunList,
            &Puzzle_S17_Locker_Manager2::ChangeObjectOrderSun);
}

void Puzzle_S17_Locker_Puzzle2::ChangePos(
    puzzle::Order& waiting,
    void (Puzzle_S17_Locker_Manager2::*reorder)(hf::Transform*, hf::Transform*)) {
  auto& board = *Puzzle_S17_Locker_Manager2::instance;
  puzzle::swapDirect({waiting, board.main_isMoving}, Lift(), change_duration, curve,
                     [reorder](hf::Transform& a, hf::Transform& b) {
                       // The callback captures only the method pointer and looks the board up when
                       // it runs, so it keeps no reference into the call that started the swap.
                       auto& board = *Puzzle_S17_Locker_Manager2::instance;
                       (board.*reorder)(&a, &b);
                       // Must follow the reorder, since it compares the recorded orders.
                       board.ClearInfo();
                     });
}

void Puzzle_S17_Locker_Puzzle2::awake() {
  // A target from the fields wins over the parent. A piece with no parent needs one set, because
  // Tile and ListInfo dereference it.
  if (!target && object().parent()) target = &object().parent()->transform();
}

void Puzzle_S17_Locker_Puzzle2::describe(hf::Fields& f) {
  SwapPiece::describe(f);
  f("target", target);
  f("moveX", moveX);
  f("sun_block", sun_block);
}
