#include "puzzles/Stage_018/ResetBtn_Manager.h"

#include "puzzles/PressThenReturn.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_018/Puzzle_S18_Locker_Manager.h"
#include "scene/object.h"
#include "scene/template.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(ResetBtn_Manager);

hf::Ref<ResetBtn_Manager> ResetBtn_Manager::instance;

void ResetBtn_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

// Its own flag, whatever its parents: power may come to a grid whose half is hidden.
void ResetBtn_Manager::update() {
  if (startObj && startObj->object().activeSelf()) isStart = true;
}

void ResetBtn_Manager::DoEvent(hf::Vec3 _hit) {
  auto* grid = Puzzle_S18_Locker_Manager::instance.get();
  if (isMoving || !isStart || (grid && grid->allBlue)) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_pulse);
  isMoving = true;
  if (grid) grid->isMoving = true;
  puzzle::block(true);
  puzzle::pressThenReturn(
      transform(), {0, 0, moveZ}, duration, curve, curPos, moveTween_, [this] { OnMoveComplete(); },
      [this] { NewTransform(); });
}

void ResetBtn_Manager::OnMoveComplete() {
  if (!currentTarget) return;
  targetName_ = currentTarget->name();
  hf::destroy(currentTarget.get());
}

// The fresh grid takes the old one's name, so that it is found where the old one was.
void ResetBtn_Manager::NewTransform() {
  hf::Object* fresh = hf::instantiateCopy(*newTargetPrefab, &parent->object());
  if (!targetName_.empty()) fresh->setName(targetName_);
  currentTarget = fresh;
  fresh->setActive(true);
  invoke("Restart", kRestartDelay, [this] { Restart(); });
}

// The manager registered now is the fresh grid's.
void ResetBtn_Manager::Restart() {
  puzzle::block(false);
  if (auto* grid = Puzzle_S18_Locker_Manager::instance.get()) grid->isMoving = false;
  isMoving = false;
}

void ResetBtn_Manager::describe(hf::Fields& f) {
  f("currentTarget", currentTarget);
  f("startObj", startObj, hf::Fields::required);
  f("parent", parent, hf::Fields::required);
  f("newTargetPrefab", newTargetPrefab, hf::Fields::required);
  f("duration", duration);
  f("moveZ", moveZ);
  f("curve", curve);
}
