/*
 * Turns a press into a pulse and, one duration later, a flip of the wired lamps. DoEvent takes the
 * manager's main_isMoving flag, shared by its switches, so one pulse runs at a time;
 * OnMoveComplete gives it back. The flip edits the manager's Light list, and the lighting step
 * alone asks the manager to judge it.
 */
#include "puzzles/Stage_010/Puzzle_S10_Locker_Puzzle.h"

#include <algorithm>

#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_010/Puzzle_S10_Locker_Manager.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S10_Locker_Puzzle);

void Puzzle_S10_Locker_Puzzle::DoEvent(hf::Vec3 position) {
  if (manager->main_isMoving || manager->isClear) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_pulse);
  manager->main_isMoving = true;
  puzzle::lockTurn(true);
  MoveLight();
  // OnLight picks the step: false with isTouch set lights, true darkens. LightOn clears isTouch
  // and the end of a pulse sets it again, so it is ready once a darkening press is over.
  if (isTouch && !OnLight) {
    invoke("LightOn", duration, [this] { LightOn(); });
  } else if (OnLight) {
    invoke("LightOff", duration, [this] { LightOff(); });
  }
}

void Puzzle_S10_Locker_Puzzle::MoveLight() {
  curPos.clear();
  for (auto& child : Line->object().children()) {
    hf::Transform& t = child->transform();
    child->setActive(true);
    // Stored before the tween moves the object and in child order, because OnMoveComplete pairs
    // positions with children by index.
    curPos.push_back(t.position());
    hf::tween::moveBy(t, {moveX, 0, 0}, duration, hf::Space::local).onComplete([this] {
      OnMoveComplete();
    });
  }
}

// Each pulse object's arrival calls this; the pulse ends with the first and the rest find it
// already ended.
void Puzzle_S10_Locker_Puzzle::OnMoveComplete() {
  auto& children = Line->object().children();
  for (std::size_t i = 0; i < children.size() && i < curPos.size(); ++i) {
    children[i]->setActive(false);
    children[i]->transform().setPosition(curPos[i]);
  }
  manager->main_isMoving = false;
  isTouch = true;
  puzzle::lockTurn(false);
}

// A switch wired to nothing keeps its flags, so all its presses are lighting ones; each still
// has the board checked.
void Puzzle_S10_Locker_Puzzle::LightOn() {
  FlipLamps();
  if (!ConLight.empty()) {
    isTouch = false;
    OnLight = true;
  }
  // Light is already final here although the lamps are still growing, so the check need not wait
  // for the tweens.
  manager->Clear();
}

void Puzzle_S10_Locker_Puzzle::LightOff() {
  FlipLamps();
  if (!ConLight.empty()) OnLight = false;
}

void Puzzle_S10_Locker_Puzzle::FlipLamps() {
  auto& lit = manager->Light;
  for (auto& entry : ConLight) {
    hf::Object* lamp = entry->parent();
    if (!lamp) continue;
    // Membership in Light, not the active flag, says whether a lamp is lit, as a shrinking lamp
    // stays active until its tween ends. With A and C lit, a switch wired to A and B leaves C and
    // B.
    if (std::erase(lit, hf::Ref<hf::Object>(lamp))) {
      ActivateObjectGraduallyFalse(*lamp, duration);
    } else {
      ActivateObjectGradually(*lamp, duration);
      lit.push_back(lamp);
    }
  }
}

void Puzzle_S10_Locker_Puzzle::ActivateObjectGradually(hf::Object& obj, float seconds) {
  // Scaled to nothing before it is shown, so the lamp does not flash at its old size.
  obj.transform().setLocalScale(hf::Vec3(0));
  obj.setActive(true);
  hf::tween::scale(obj.transform(), hf::Vec3(1), seconds);
}

void Puzzle_S10_Locker_Puzzle::ActivateObjectGraduallyFalse(hf::Object& obj, float seconds) {
  hf::Object* o = &obj;
  // Hidden only at the end, or the shrinking would not be seen.
  hf::tween::scale(obj.transform(), hf::Vec3(0), seconds).onComplete([o] { o->setActive(false); });
}

void Puzzle_S10_Locker_Puzzle::describe(hf::Fields& f) {
  f("manager", manager, hf::Fields::required);
  f("ConLight", ConLight);
  f("Line", Line, hf::Fields::required);
  f("OnLight", OnLight);
  f("duration", duration);
  f("moveX", moveX);
}
