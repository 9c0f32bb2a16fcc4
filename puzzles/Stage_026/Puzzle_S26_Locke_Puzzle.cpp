/*
 * Runs a dial's press as a chain of tweens, each started by the completion of the one before: back
 * to curPos, the digit step, a pause, then Settle.
 */
#include "puzzles/Stage_026/Puzzle_S26_Locke_Puzzle.h"

#include "motion/object_tweens.h"
#include "puzzles/Stage_026/Puzzle_S26_Locker_Manager.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S26_Locke_Puzzle);

DigitDialManager* Puzzle_S26_Locke_Puzzle::Manager() const {
  return Puzzle_S26_Locker_Manager::instance.get();
}

hf::Vec3 Puzzle_S26_Locke_Puzzle::Offset() const {
  // With w = 0 the matrix turns and scales the offset but adds no translation.
  return hf::Vec3(transform().localToWorld() * hf::Vec4(moveX, moveY, moveZ, 0));
}

void Puzzle_S26_Locke_Puzzle::OnMoveComplete() {
  moveTween = hf::tween::move(transform(), curPos, duration).ease(curve).onComplete([this] {
    ClearCheck();
  });
}

void Puzzle_S26_Locke_Puzzle::ClearCheck() {
  std::size_t matched = StepDigit();
  // A tween to where it already rests: a pause of one press-time.
  moveTween =
      hf::tween::move(transform(), curPos, duration).ease(curve).onComplete([this, matched] {
        Settle(matched);
      });
}
