/*
 * Holds the orrery's selection and the lock its turn buttons share. A press in the room leads
 * update to SetScript, which compares the object under the pointer with each circle's first child
 * and stores a match in targetObj, where the buttons pick it up. OpenCase sets both isMoving and
 * isOpen_, so a button that comes back later finds the case open and leaves the lock on.
 */
#include "puzzles/Stage_017/Puzzle_S17_Locker_Manager.h"

#include "device/input.h"
#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/RingSweep.h"
#include "render/highlight_effect.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S17_Locker_Manager);

hf::Ref<Puzzle_S17_Locker_Manager> Puzzle_S17_Locker_Manager::instance;

namespace {
hf::HighlightEffect* markerGlow(const hf::Ref<hf::Transform>& circle) {
  if (!circle || circle->object().childCount() == 0) return nullptr;
  return circle->object().child(0).getComponent<hf::HighlightEffect>();
}
}  // namespace

void Puzzle_S17_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S17_Locker_Manager::onEnable() {
  // Filled once; without this test, enabling again would append every circle a second time.
  if (!CirclesInfo.empty() || !Circles) return;
  for (auto& circle : Circles->object().children())
    CirclesInfo.push_back(&circle->transform());
}

void Puzzle_S17_Locker_Manager::update() {
  if (!isDragging && puzzle::pointerPressedInRoom(runtime())) {
    isDragging = true;
    SetScript();
  }
  // Tested after the press, so a press and release within one frame still selects and leaves
  // isDragging false.
  if (hf::input().pointerReleased()) isDragging = false;
}

void Puzzle_S17_Locker_Manager::SetScript() {
  // Set before the hit test, so a press that misses the markers also readies the buttons. A miss
  // keeps the earlier selection.
  isStart = true;
  hf::Transform* hit = puzzle::objectUnderPointer();
  if (!hit) return;
  for (auto& circle : CirclesInfo) {
    if (circle && circle->object().childCount() > 0 &&
        &circle->object().child(0).transform() == hit) {
      targetObj = circle;
      ShowSelection(true);
      return;
    }
  }
}

void Puzzle_S17_Locker_Manager::ShowSelection(bool on) {
  for (auto& circle : CirclesInfo) {
    if (auto* glow = markerGlow(circle)) glow->setSelected(on && circle == targetObj);
  }
}

void Puzzle_S17_Locker_Manager::OpenCase() {
  isMoving = true;
  isOpen_ = true;
  puzzle::playClearSound();
  hf::Quat q = Glass->rotation();
  // The quaternion's parts taken as degrees: near nothing, so the door swings to about 90.
  hf::tween::rotate(*Glass, hf::Vec3(q.x + kGlassDegrees, q.y, q.z), duration).ease(curve);
}

void Puzzle_S17_Locker_Manager::describe(hf::Fields& f) {
  f("Circles", Circles, hf::Fields::required);
  f("targetObj", targetObj);
  f("Glass", Glass, hf::Fields::required);
  f("curve", curve);
  f("duration", duration);
}
