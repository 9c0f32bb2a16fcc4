/*
 * Polls the pointer, arms the ring that a press hits, and starts the clear list once enough rings
 * are in place. start collects the holders that SetScript later searches, and solving blocks any
 * further arming.
 */
#include "puzzles/Stage_008/Puzzle_S8_Locker_Manager.h"

#include "device/input.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/RingSweep.h"
#include "puzzles/Stage_008/Puzzle_S8_Locker_Puzzle.h"
#include "render/highlight_effect.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S8_Locker_Manager);

hf::Ref<Puzzle_S8_Locker_Manager> Puzzle_S8_Locker_Manager::instance;

void Puzzle_S8_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S8_Locker_Manager::start() {
  CirclesInfo.clear();
  for (auto& holder : Circles->object().children())
    CirclesInfo.push_back(&holder->transform());
}

void Puzzle_S8_Locker_Manager::update() {
  // isDragging is set even when the press misses every ring, so a finger that slides onto a ring
  // later does not arm it.
  if (!isDragging && puzzle::pointerPressedInRoom(runtime())) {
    isDragging = true;
    SetScript();
  }
  // Tested after the press, so a press and release within one frame still leaves the flag clear
  // for the next touch.
  if (hf::input().pointerReleased()) isDragging = false;
}

void Puzzle_S8_Locker_Manager::SetScript() {
  hf::Transform* hit = puzzle::objectUnderPointer();
  if (!hit || isClear_) return;
  for (auto& holder : CirclesInfo) {
    if (!holder || holder->object().childCount() == 0) continue;
    hf::Object& ring = holder->object().child(0);
    // The ray has to meet the ring's own object; a hit on one of its children matches nothing.
    if (&ring.transform() != hit) continue;
    if (auto* piece = ring.getComponent<Puzzle_S8_Locker_Puzzle>()) piece->setEnabled(true);
    if (auto* glow = ring.getComponent<hf::HighlightEffect>()) glow->setEnabled(true);
    targetObj = holder;
  }
}

void Puzzle_S8_Locker_Manager::StageClear() {
  if (int(ClearInfo.size()) != kRings || isClear_) return;
  isClear_ = true;
  puzzle::playClearSound();
  puzzle::startClearEvent(eventClear);
}

void Puzzle_S8_Locker_Manager::describe(hf::Fields& f) {
  f("eventClear", eventClear, hf::Fields::required);
  f("Circles", Circles, hf::Fields::required);
}
