/*
 * Keeps the state that the pieces of the board share: a piece puts itself in check_obj and the
 * slots it reaches in position_objs, and a tap on an offered slot becomes the second entry of
 * check_obj. Each update first matches the hints to the zoom, then reads the pointer, then has the
 * piece in instance run the move. The end of the move calls ClearCheck, which counts the targets
 * that the pieces' triggers keep in clear_check.
 */
#include "puzzles/Puzzle/Puzzle_S29_Locker_Manager.h"

#include <algorithm>

#include "core/clock.h"
#include "puzzles/ChildList.h"
#include "puzzles/Puzzle/Puzzle_S29_Locker_Puzzle.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/RoomPointer.h"
#include "render/highlight_effect.h"
#include "room/MyEventCtrl.h"
#include "room/TurnRoom.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S29_Locker_Manager);

hf::Ref<Puzzle_S29_Locker_Manager> Puzzle_S29_Locker_Manager::instance;

namespace {

void highlight(const hf::Ref<hf::Transform>& t, bool on) {
  if (auto* effect = t->getComponent<hf::HighlightEffect>()) effect->setSelected(on);
}

}  // namespace

void Puzzle_S29_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S29_Locker_Manager::start() {
  position_objs_info = puzzle::childrenOf(*position_obj);
}

bool Puzzle_S29_Locker_Manager::IsSlot(const hf::Transform* t) const {
  return std::find(position_objs_info.begin(), position_objs_info.end(), t) !=
         position_objs_info.end();
}

void Puzzle_S29_Locker_Manager::HighlightOffered(bool on) {
  for (auto& slot : position_objs)
    highlight(slot, on);
}

void Puzzle_S29_Locker_Manager::HighlightAllSlots(bool on) {
  for (auto& slot : position_objs_info)
    highlight(slot, on);
}

void Puzzle_S29_Locker_Manager::update() {
  FollowZoom();
  // One entry means a lift has ended and no slot is chosen; during the carry there are two, so
  // further taps are ignored here.
  if (isMoving && check_obj.size() == 1 && puzzle::pointerPressedOnRoom(runtime())) {
    CheckPosition();
    Puzzle_S29_Locker_Puzzle::instance->ChangePos();
  }
}

void Puzzle_S29_Locker_Manager::FollowZoom() {
  zoom = TurnRoom::instance && TurnRoom::instance->isZoom;
  auto* lifted =
      check_obj.empty() ? nullptr : check_obj[0]->getComponent<Puzzle_S29_Locker_Puzzle>();
  if (!zoom) {
    isStart = false;
    HighlightOffered(false);
    if (lifted) lifted->SetMarker(false);
  } else if (isMoving && !isStart) {
    // Passed once per zoom-in, since isStart stays set until the view is left.
    delayTimer -= float(hf::frameTime().delta);
    if (delayTimer <= 0) {
      HighlightOffered(true);
      if (lifted) lifted->SetMarker(true);
      delayTimer = kHintDelay;
      isStart = true;
    }
  }
}

void Puzzle_S29_Locker_Manager::CheckPosition() {
  std::optional<hf::RaycastHit> hit = puzzle::roomHitUnderPointer();
  if (!hit || !hit->object()) return;
  hf::Ref<hf::Transform> slot = &hit->object()->transform();
  auto offered = std::find(position_objs.begin(), position_objs.end(), slot);
  if (offered == position_objs.end()) return;
  HighlightAllSlots(false);
  if (std::find(check_obj.begin(), check_obj.end(), slot) == check_obj.end())
    check_obj.push_back(slot);
  // The iterator is still valid here because nothing since the search has changed position_objs.
  position_objs.erase(offered);
}

void Puzzle_S29_Locker_Manager::ClearCheck() {
  if (int(clear_check.size()) != kPieces) return;
  puzzle::playClearSound();
  // With isMoving set and check_obj empty, a tapped piece returns early from DoEvent, which locks
  // the solved board.
  isMoving = true;
  puzzle::startClearEvent(eventClear);
}

void Puzzle_S29_Locker_Manager::describe(hf::Fields& f) {
  f("eventClear", eventClear, hf::Fields::required);
  f("position_obj", position_obj, hf::Fields::required);
}
