/*
 * Records button presses in one attempt and answers it with light coroutines. DoEvent takes the
 * manager's isMoving as a lock shared by its buttons, starts the inward tween and records the
 * press; OnMoveComplete starts the return and calls Clear, which may go on to Success or Failure.
 * Derived classes supply the manager, the offset and the lights.
 */
#include "puzzles/PressSequence.h"

#include "motion/object_tweens.h"
#include "puzzles/OrderedAttempt.h"
#include "render/mesh_renderer.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

void PressSequenceManager::Press(hf::Object& button) {
  Clearinfo.push_back(&button);
  ++count;
}

// With CheckClear at 4, presses one to three are undecided and the fourth is judged. Success
// leaves count at 4, so a fifth press makes it 5.
void PressSequenceManager::Clear() {
  switch (puzzle::judgeAttempt(ClearCheck, Clearinfo, count, CheckClear)) {
    case puzzle::Verdict::undecided:
      break;
    case puzzle::Verdict::solved:
      StartBlinkEffect();
      break;
    case puzzle::Verdict::failed:
      // ReStart empties the list but not the count; without this line the next attempt would count
      // on past CheckClear and never be judged.
      count = 0;
      ReStart();
      break;
  }
}

void PressSequenceManager::ReStart() {
  if (errorAtReset_) puzzle::playErrorSound();
  Clearinfo.clear();
  isMoving = false;
  StartBlinkEffectFalse();
}

void PressSequenceManager::StartBlinkEffect() {
  startSequence(Success());
}

void PressSequenceManager::StartBlinkEffectFalse() {
  startSequence(Failure());
}

void PressSequenceManager::describe(hf::Fields& f) {
  f("ClearCheck", ClearCheck, hf::Fields::required);
  f("CheckClear", CheckClear);
}

void MeshLampSequenceManager::describe(hf::Fields& f) {
  PressSequenceManager::describe(f);
  f("sp_led", sp_led, hf::Fields::required);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}

hf::MeshRenderer* MeshLampSequenceManager::Lamp() const {
  // Null when there is no lamp object, so callers must check.
  return sp_led ? sp_led->getComponent<hf::MeshRenderer>() : nullptr;
}

void PressSequenceButton::DoEvent(hf::Vec3 _hit) {
  PressSequenceManager* manager = Manager();
  if (!manager || manager->isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  manager->isMoving = true;
  hf::Transform& t = transform();
  curPos = t.position();
  hf::Vec3 offset = hf::Vec3(t.localToWorld() * hf::Vec4(Offset(), 0));
  moveTween = hf::tween::move(t, curPos + offset, duration).ease(curve).onComplete([this] {
    OnMoveComplete();
  });
  // Recorded while the button is still going in, so the attempt already holds this press when
  // Clear judges it.
  manager->Press(object());
}

void PressSequenceButton::OnMoveComplete() {
  moveTween = hf::tween::move(transform(), curPos, duration).ease(curve).onComplete([this] {
    if (PressSequenceManager* manager = Manager()) manager->isMoving = false;
  });
  if (PressSequenceManager* manager = Manager()) manager->Clear();
}

void PressSequenceButton::describe(hf::Fields& f) {
  f("duration", duration);
  f("curve", curve);
}
