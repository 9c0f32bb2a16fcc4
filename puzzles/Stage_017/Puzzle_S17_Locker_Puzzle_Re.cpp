/*
 * Drives a turn button through press, turn and return under the manager's isMoving lock. DoEvent
 * takes the lock and sinks the button; the completed move leads to Click and the Turn loop, or
 * straight to DoEnd_btn after an early release. DoEnd_btn sends the button back, and ReStart then
 * gives up the lock. Each path out has to reach DoEnd_btn, or the buttons would stay locked.
 */
#include "puzzles/Stage_017/Puzzle_S17_Locker_Puzzle_Re.h"

#include "device/input.h"
#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_017/Puzzle_S17_Locker_Manager.h"

HF_REGISTER_COMPONENT(Puzzle_S17_Locker_Puzzle_Re);

void Puzzle_S17_Locker_Puzzle_Re::DoEvent(hf::Vec3 _hit) {
  auto& manager = Puzzle_S17_Locker_Manager::instance;
  if (!manager || manager->isMoving || !manager->isStart) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_scroll);
  manager->isMoving = true;
  // The lock bars a press while the button is still returning, so this is its rest position, in
  // world space.
  curPos = transform().position();
  releasedEarly_ = false;
  moveTween = hf::tween::moveBy(transform(), {0, 0, moveZ}, duration, hf::Space::local);
  moveTween.ease(curve).onComplete([this] {
    if (releasedEarly_) {
      DoEnd_btn();
    } else if (!isDragging) {
      Click();
    }
  });
  startSequence(WatchPress());
}

hf::Sequence Puzzle_S17_Locker_Puzzle_Re::WatchPress() {
  while (moveTween.active()) {
    // Turn sees only releases in its own frames. Without this note it would start with the finger
    // already up and wait for a release that had passed.
    if (hf::input().pointerReleased()) releasedEarly_ = true;
    co_await hf::nextFrame();
  }
}

void Puzzle_S17_Locker_Puzzle_Re::Click() {
  auto& manager = Puzzle_S17_Locker_Manager::instance;
  _targetobject = manager ? manager->targetObj : nullptr;
  if (!_targetobject) {
    DoEnd_btn();
    return;
  }
  my_rot = _targetobject->localRotation();
  isDragging = true;
  startSequence(Turn());
}

hf::Sequence Puzzle_S17_Locker_Puzzle_Re::Turn() {
  while (isDragging) {
    const hf::Input& in = hf::input();
    if (in.pointerHeld()) DoDrag_btn();
    if (in.pointerReleased()) {
      // Cleared first, because DoEnd_btn returns at once while isDragging is set.
      isDragging = false;
      DoEnd_btn();
    }
    co_await hf::nextFrame();
  }
}

void Puzzle_S17_Locker_Puzzle_Re::DoDrag_btn() {
  hf::Vec3 step = Get_Vector(_spin, power);
  // The step is per frame and not scaled by time: power 1 gives about 60 degrees a second at 60
  // frames a second, half that at 30.
  hf::Vec3 e = hf::quatToEuler(my_rot) + (isRight ? -step : step);
  _targetobject->setLocalEulerAngles(e);
  // Read back so that the next step builds on the rotation the transform now holds.
  my_rot = _targetobject->localRotation();
}

void Puzzle_S17_Locker_Puzzle_Re::DoEnd_btn() {
  if (isDragging) return;
  moveTween =
      hf::tween::move(transform(), curPos, duration).ease(curve).onComplete([this] { ReStart(); });
}

void Puzzle_S17_Locker_Puzzle_Re::ReStart() {
  auto& manager = Puzzle_S17_Locker_Manager::instance;
  // An open case keeps the buttons locked, even when it opened during this button's turn.
  if (manager && !manager->caseOpen()) manager->isMoving = false;
}

void Puzzle_S17_Locker_Puzzle_Re::describe(hf::Fields& f) {
  f("power", power);
  f("_spin", _spin);
  f("isRight", isRight);
  f("moveZ", moveZ);
  f("duration", duration);
  f("curve", curve);
}
