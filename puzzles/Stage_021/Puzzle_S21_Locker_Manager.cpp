/*
 * Keeps count of the objects in their own slots and plays the solve. Slots report through
 * SlotHolds, which updates ClearInfo; ClearPuzzle just reads the size, so it depends on reports
 * already made. Once solved it raises isMoving and starts Lights, which runs the first light and
 * then TurnOnLight.
 */
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager.h"

#include "puzzles/PuzzleFrame.h"
#include "render/mesh_renderer.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S21_Locker_Manager);

hf::Ref<Puzzle_S21_Locker_Manager> Puzzle_S21_Locker_Manager::instance;

namespace {
// Gives null both for an unset light and for one without a renderer, so callers need a single
// test.
hf::Ref<hf::MeshRenderer> rendererOf(const hf::Ref<hf::Transform>& light) {
  return light ? light->object().getComponent<hf::MeshRenderer>() : nullptr;
}
}  // namespace

void Puzzle_S21_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S21_Locker_Manager::start() {
  material = rendererOf(red_led);
}

void Puzzle_S21_Locker_Manager::SlotHolds(const hf::Ref<hf::Transform>& clear_obj,
                                          hf::Transform& other) {
  if (!clear_obj) return;
  // If the slot of A holds B, the comparison is false and A stops counting; if it holds A, A
  // counts.
  puzzle::keepIn(ClearInfo, clear_obj, clear_obj.get() == &other);
}

void Puzzle_S21_Locker_Manager::ClearPuzzle() {
  // Six objects are not enough, and isClear_ keeps a later call from starting the lights again.
  if (int(ClearInfo.size()) != kObjects || isClear_) return;
  isClear_ = true;
  puzzle::playClearSound();
  isMoving = true;
  startSequence(Lights());
}

hf::Sequence Puzzle_S21_Locker_Manager::Lights() {
  // Without a renderer this light is skipped, and the door and the clear event still follow.
  if (material) co_await puzzle::fadeEmission(material, puzzle::kHdrGreen, kLightSeconds);
  co_await TurnOnLight();
}

hf::Sequence Puzzle_S21_Locker_Manager::TurnOnLight() {
  isMoving = true;
  if (Unlock_door) Unlock_door->object().setActive(false);
  puzzle::startClearEvent(myEvent_clear);
  // Each fade is awaited, so the third light starts when the second is done: with all three
  // present the chain takes 1.5 seconds.
  if (auto line = rendererOf(red_line))
    co_await puzzle::fadeEmission(line, puzzle::kHdrGreen, kLightSeconds);
  if (auto next = rendererOf(red_led_next))
    co_await puzzle::fadeEmission(next, puzzle::kHdrGreen, kLightSeconds);
}

void Puzzle_S21_Locker_Manager::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("red_led", red_led, hf::Fields::required);
  f("red_line", red_line, hf::Fields::required);
  f("red_led_next", red_led_next, hf::Fields::required);
  f("Unlock_door", Unlock_door, hf::Fields::required);
}
