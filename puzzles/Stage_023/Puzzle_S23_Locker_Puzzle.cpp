/*
 * Lights a tile at its press and judges it against another. DoEvent starts the press and the glow;
 * at the bottom of the press the frame joins the manager's ClearInfo, and the second one there
 * raises main_isMoving and goes on to ClearPattern, which records the pair or has ReChecking fade
 * it back. The tile that lands last does this work for both, reaching them through their frames.
 */
#include "puzzles/Stage_023/Puzzle_S23_Locker_Puzzle.h"

#include <algorithm>

#include "puzzles/LampTweens.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_023/Puzzle_S23_Locker_Manager.h"
#include "render/mesh_renderer.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S23_Locker_Puzzle);

namespace {

// The way back from a listed frame to its tile, which has to be the frame's first child.
Puzzle_S23_Locker_Puzzle* tileOf(const hf::Ref<hf::Transform>& frame) {
  return frame->object().child(0).getComponent<Puzzle_S23_Locker_Puzzle>();
}

}  // namespace

void Puzzle_S23_Locker_Puzzle::start() {
  target = &object().parent()->transform();
  material = target->getComponent<hf::MeshRenderer>();
  // Read before a press can light the frame, so it's the unlit colour.
  if (material) originalColor = material->material().emission;
  targetColor = puzzle::kLampGreen;
}

void Puzzle_S23_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  auto& manager = Puzzle_S23_Locker_Manager::instance;
  if (isMoving || manager->main_isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  isMoving = true;
  puzzle::pressAndReturn(*this, {moveX, moveY, moveZ}, duration, curve, curPos, moveTween, nullptr);
  // moveTween is the press leg now; the end of each leg comes before the completion that starts
  // the way back, so this is the bottom of the press.
  moveTween.onStepComplete([this] { ReturnToOriginalPosition(); });
  if (material) glow_ = puzzle::tweenEmission(*material, targetColor, duration);
}

void Puzzle_S23_Locker_Puzzle::ReturnToOriginalPosition() {
  auto& list = Puzzle_S23_Locker_Manager::instance->ClearInfo;
  // A frame is listed once at most, or a tile could be judged against itself.
  if (std::find(list.begin(), list.end(), target) == list.end()) list.push_back(target);
  ClearCheck();
}

void Puzzle_S23_Locker_Puzzle::ClearCheck() {
  auto& manager = Puzzle_S23_Locker_Manager::instance;
  // A first tile waits here, lit and with only its own lock set, so a second can still be pressed.
  if (manager->ClearInfo.size() < 2) return;
  manager->main_isMoving = true;
  ClearPattern();
}

bool Puzzle_S23_Locker_Puzzle::SameShape(const Puzzle_S23_Locker_Puzzle& other) const {
  // Matching needs the same flag on both tiles: one with no flag set matches nothing, not even
  // another like it.
  return (isCircle && other.isCircle) || (isSquare && other.isSquare) ||
         (isTriangle && other.isTriangle) || (isX_design && other.isX_design);
}

void Puzzle_S23_Locker_Puzzle::ClearPattern() {
  auto& manager = Puzzle_S23_Locker_Manager::instance;
  if (!tileOf(manager->ClearInfo[0])->SameShape(*tileOf(manager->ClearInfo[1]))) {
    ReChecking();
    return;
  }
  // The pair keeps its light and its locks: it takes no more presses.
  manager->ClearObj.push_back(&target->object().parent()->transform());
  // Lowered before ClearRock, which raises it again if this was the fourth pair; the other way
  // round, a solved puzzle would be unlocked.
  manager->main_isMoving = false;
  manager->ClearInfo.clear();
  manager->ClearRock();
}

void Puzzle_S23_Locker_Puzzle::ReChecking() {
  auto release = [] {
    auto& manager = Puzzle_S23_Locker_Manager::instance;
    // The tiles are freed before the list is emptied, since the list is what tells which ones
    // failed.
    for (auto& frame : manager->ClearInfo)
      tileOf(frame)->isMoving = false;
    manager->ClearInfo.clear();
    manager->main_isMoving = false;
  };
  for (auto& frame : Puzzle_S23_Locker_Manager::instance->ClearInfo) {
    Puzzle_S23_Locker_Puzzle* tile = tileOf(frame);
    // The glow towards green works on the same emission, so it's stopped before the fade back
    // begins.
    tile->glow_.kill();
    if (tile->material)
      tile->glow_ =
          puzzle::tweenEmission(*tile->material, originalColor, duration).onComplete(release);
  }
}

void Puzzle_S23_Locker_Puzzle::describe(hf::Fields& f) {
  f("moveX", moveX);
  f("moveY", moveY);
  f("moveZ", moveZ);
  f("duration", duration);
  f("curve", curve);
  f("isCircle", isCircle);
  f("isSquare", isSquare);
  f("isTriangle", isTriangle);
  f("isX_design", isX_design);
}
