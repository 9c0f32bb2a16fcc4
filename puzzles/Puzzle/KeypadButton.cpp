/*
 * Runs a key press as a timed coroutine started by DoEvent, which passes the object's name to the
 * manager between the way down and the way back.
 */
#include "puzzles/Puzzle/KeypadButton.h"

#include "motion/object_tweens.h"
#include "puzzles/Puzzle/KeypadManager.h"
#include "puzzles/PuzzleFrame.h"
#include "scene/object.h"
#include "scene/transform.h"

void KeypadButton::DoEvent(hf::Vec3 _hit) {
  if (!isPress) startSequence(OnPress());
}

hf::Sequence KeypadButton::OnPress() {
  puzzle::playSfx(sound_);
  isPress = true;
  hf::Transform& t = transform();
  hf::tween::moveZ(t, t.position().z - kPressDepth, kDownSeconds);
  co_await hf::waitSeconds(kDownWait);
  Type();
  // The 0.05 s move has ended within the 0.1 s wait, so adding the depth to the current z restores
  // the start.
  hf::tween::moveZ(t, t.position().z + kPressDepth, kUpSeconds);
  co_await hf::waitSeconds(kUpWait);
  isPress = false;
}

void KeypadButton::Type() {
  manager->InputString(object().name());
}

void KeypadButton::describe(hf::Fields& f) {
  f("manager", manager, hf::Fields::required);
}
