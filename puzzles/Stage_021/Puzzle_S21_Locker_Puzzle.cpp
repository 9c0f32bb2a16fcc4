/*
 * Runs a lever press as a chain: DoEvent sends the lever out, OnMoveComplete brings it back,
 * ObjectRot turns the carrier and Check has the manager count. Each step starts when the one
 * before it completes. The manager's isMoving is held from the press to Check, so the levers work
 * one at a time; with the default duration that's 0.2 s out, 0.2 s back and 0.2 s of turn.
 */
#include "puzzles/Stage_021/Puzzle_S21_Locker_Puzzle.h"

#include "core/log.h"
#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_MiddlePos.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S21_Locker_Puzzle);

void Puzzle_S21_Locker_Puzzle::DoEvent(hf::Vec3 position) {
  auto& manager = Puzzle_S21_Locker_Manager::instance;
  if (!manager || manager->isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_rolling_rough);
  manager->isMoving = true;
  // The way out is a local step, but the way back heads for this saved position, so the lever ends
  // where it began.
  curPos = transform().position();
  auto& middle = Puzzle_S21_Locker_MiddlePos::instance;
  mid_obj = middle ? middle->main_mid : nullptr;
  if (mid_obj) {
    // Has to happen before ObjectRot, as the turn carries round only what hangs on the carrier.
    mid_obj->object().setParent(&target->object(), true);
  } else {
    hf::log::error("{}: the middle slot has seen no object to take", object().path());
  }
  moveTween = hf::tween::moveBy(transform(), {moveX, 0, 0}, duration, hf::Space::local);
  moveTween.ease(curve).onComplete([this] { OnMoveComplete(); });
}

void Puzzle_S21_Locker_Puzzle::OnMoveComplete() {
  moveTween.kill();
  moveTween = hf::tween::move(transform(), curPos, duration).ease(curve).onComplete([this] {
    ObjectRot();
  });
}

void Puzzle_S21_Locker_Puzzle::ObjectRot() {
  rotateTween = puzzle::turnStep(*target, {rotX, 0, 0}, kTurnSeconds, curve).link(*this);
  rotateTween.onComplete([this] { Check(); });
}

void Puzzle_S21_Locker_Puzzle::Check() {
  auto& manager = Puzzle_S21_Locker_Manager::instance;
  if (!manager) return;
  manager->ClearPuzzle();
  if (!manager->solved()) manager->isMoving = false;
}

void Puzzle_S21_Locker_Puzzle::describe(hf::Fields& f) {
  f("target", target, hf::Fields::required);
  f("moveX", moveX);
  f("rotX", rotX);
  f("duration", duration);
  f("curve", curve);
}
