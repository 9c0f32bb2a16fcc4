/*
 * Runs a dial's press as a chain of tween completions: DoEvent moves it in, PressedIn starts the
 * return, and Settle opens the lock or frees the dials. The manager's isMoving is held from the
 * first step to the last.
 */
#include "puzzles/DigitDial.h"

#include <string>

#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "render/text_mesh.h"
#include "scene/object.h"
#include "scene/transform.h"

void DigitDialManager::ClearSafeRockPassWord() {
  if (PasswordClear.size() != kDials) return;
  puzzle::playClearSound();
  OnSolved();
}

void DigitDialPuzzle::DoEvent(hf::Vec3 _hit) {
  DigitDialManager* manager = Manager();
  if (!manager || manager->isMoving) return;
  puzzle::playSfx(sound_);
  manager->isMoving = true;
  // The rest position is read while no dial moves, so the return tween ends exactly where the
  // press began.
  curPos = transform().position();
  moveTween =
      hf::tween::move(transform(), curPos + Offset(), duration).ease(curve).onComplete([this] {
        PressedIn();
      });
}

void DigitDialPuzzle::ReturnToOriginalPosition() {
  // The digit changes at the bottom of the press, and the count taken there is what Settle judges
  // once the dial is back.
  std::size_t matched = StepDigit();
  moveTween =
      hf::tween::move(transform(), curPos, duration).ease(curve).onComplete([this, matched] {
        Settle(matched);
      });
}

std::size_t DigitDialPuzzle::StepDigit() {
  passwordNum = puzzle::nextDigit(passwordNum);
  if (_count) _count->setText(std::to_string(passwordNum));
  DigitDialManager* manager = Manager();
  if (!manager) return 0;
  // With clearNum 4, the press from 3 to 4 counts the dial in and the next one, to 5, takes it
  // out.
  puzzle::keepIn(manager->PasswordClear, hf::Ref<hf::Object>(&object()), passwordNum == clearNum);
  return manager->PasswordClear.size();
}

void DigitDialPuzzle::Settle(std::size_t matched) {
  DigitDialManager* manager = Manager();
  if (!manager) return;
  if (matched == DigitDialManager::kDials) {
    manager->ClearSafeRockPassWord();
  } else {
    manager->isMoving = false;
  }
}

void DigitDialPuzzle::describe(hf::Fields& f) {
  f("_count", _count, hf::Fields::required);
  f("passwordNum", passwordNum);
  f("clearNum", clearNum);
  describeOffset(f);
  f("duration", duration);
  f("curve", curve);
}

void DigitDialPuzzle::describeOffset(hf::Fields& f) {
  f("moveX", moveX);
  f("moveY", moveY);
  f("moveZ", moveZ);
}
