/*
 * A touch takes the manager's isMoving lock, toggles the object under the pointer in the manager's
 * Figures, and then reads that list to choose the direction of the move. MoveObject carries this
 * component's own transform there over several frames, frees the lock and the room's turning, and
 * calls the manager's Clear. The toggle must come before the lookup, since the list after it tells
 * down from up.
 */
#include "puzzles/Stage_011/Puzzle_S11_Locker_Puzzle.h"

#include <algorithm>

#include "core/clock.h"
#include "core/log.h"
#include "device/input.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_011/Puzzle_S11_Locker_Manager.h"
#include "render/camera_component.h"
#include "room/RoomRay.h"
#include "room/Touch_Control.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S11_Locker_Puzzle);

namespace {
constexpr float kRayLength = 100;
}

void Puzzle_S11_Locker_Puzzle::start() {
  if (manager) manager->ClearList();
}

void Puzzle_S11_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  // The lock lies in the manager, so figures that share one manager move one at a time.
  if (!manager || manager->isMoving) return;
  manager->isMoving = true;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_metal_heavy);
  SelectObject();
  puzzle::lockTurn(true);
  curPos = transform().position();
  auto& figures = manager->Figures;
  bool selected = std::find(figures.begin(), figures.end(), TargetObj) != figures.end();
  // Both targets count from the current height: from y 3 a selected figure goes to 1.85, and
  // deselected there it returns to 3. A start from halfway would shift it for good, which the lock
  // prevents.
  targetPosition = selected ? GetPos() : ReturnPos();
  startSequence(MoveObject());
}

void Puzzle_S11_Locker_Puzzle::SelectObject() {
  Touch_Control* touch = Touch_Control::instance.get();
  if (!touch || !touch->camera_main) return;
  hf::Ray ray = touch->camera_main->screenPointToRay(hf::input().pointerPosition());
  hf::Object* hit =
      RoomRay::FirstHit(ray.origin, ray.direction, kRayLength, RoomRay::kRaycastLayers);
  if (!hit) return;
  TargetObj = hit;
  auto& figures = manager->Figures;
  auto it = std::find(figures.begin(), figures.end(), TargetObj);
  if (it != figures.end()) {
    figures.erase(it);
    hf::log::info("오브젝트 제거 : {}", hit->name());
  } else {
    figures.push_back(TargetObj);
    hf::log::info("오브젝트 추가 : {}", hit->name());
  }
}

hf::Sequence Puzzle_S11_Locker_Puzzle::MoveObject() {
  hf::Transform& t = transform();
  for (double elapsed = 0; elapsed < movetime; elapsed += hf::frameTime().delta) {
    t.setPosition(glm::mix(curPos, targetPosition, float(elapsed / movetime)));
    co_await hf::nextFrame();
  }
  // The loop's last share is below 1, so this step lands the figure exactly on its target.
  t.setPosition(targetPosition);
  manager->isMoving = false;
  puzzle::lockTurn(false);
  manager->Clear();
}

void Puzzle_S11_Locker_Puzzle::describe(hf::Fields& f) {
  f("manager", manager, hf::Fields::required);
  f("movetime", movetime);
}
