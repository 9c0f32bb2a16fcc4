/*
 * Opens the set lock. A selector calls ClearPuzzle after writing its index; on a match that starts
 * Open as a sequence, which lights the LED, awaits TurnOnLight for the other two lights and only
 * then calls NextStage. The order rests on the awaits: the room turns once the last fade has
 * ended, 1.5 s of light in all.
 */
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager3.h"

#include <algorithm>

#include "puzzles/LampTweens.h"
#include "puzzles/PuzzleFrame.h"
#include "render/mesh_renderer.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S21_Locker_Manager3);

hf::Ref<Puzzle_S21_Locker_Manager3> Puzzle_S21_Locker_Manager3::instance;

namespace {
hf::MeshRenderer& meshOf(const hf::Ref<hf::Transform>& light) {
  return *light->object().getComponent<hf::MeshRenderer>();
}
}  // namespace

void Puzzle_S21_Locker_Manager3::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S21_Locker_Manager3::start() {
  material = red_led->object().getComponent<hf::MeshRenderer>();
}

// The size test doesn't make repeats count: {1, 1, 2} and {1, 2, 2} match, while {1, 2} and {1, 2,
// 2} fail on size. Both directions are needed, since {1, 1} lies within {1, 2} but not the other
// way round. Two empty lists match.
bool Puzzle_S21_Locker_Manager3::SameAsSets(const std::vector<int>& a, const std::vector<int>& b) {
  auto within = [](const std::vector<int>& from, const std::vector<int>& in) {
    return std::ranges::all_of(from, [&](int v) { return std::ranges::find(in, v) != in.end(); });
  };
  return a.size() == b.size() && within(a, b) && within(b, a);
}

void Puzzle_S21_Locker_Manager3::ClearPuzzle() {
  if (!SameAsSets(ClearInfo, ClearCheck)) return;
  // The selector lowers this just before it calls, so it's raised before the sequence starts, or
  // another press could come in during the lights.
  isMoving = true;  // for good
  startSequence(Open());
}

hf::Sequence Puzzle_S21_Locker_Manager3::Open() {
  puzzle::playClearSound();
  co_await puzzle::tweenEmission(*material, puzzle::kHdrGreen, kLightSeconds);
  co_await TurnOnLight();
  NextStage();
}

hf::Sequence Puzzle_S21_Locker_Manager3::TurnOnLight() {
  Unlock_door->object().setActive(false);
  puzzle::startClearEvent(myEvent_clear);
  co_await puzzle::tweenEmission(meshOf(red_line), puzzle::kHdrGreen, kLightSeconds);
  co_await puzzle::tweenEmission(meshOf(red_led_next), puzzle::kHdrGreen, kLightSeconds);
}

void Puzzle_S21_Locker_Manager3::NextStage() {
  puzzle::turnToOtherHalf();
  puzzle::block(true);
  puzzle::startClearEvent(myEvent_clear_nextStage);
  puzzle::block(false);
}

void Puzzle_S21_Locker_Manager3::describe(hf::Fields& f) {
  f("ClearInfo", ClearInfo);
  f("ClearCheck", ClearCheck);
  f("red_led", red_led, hf::Fields::required);
  f("red_line", red_line, hf::Fields::required);
  f("red_led_next", red_led_next, hf::Fields::required);
  f("Unlock_door", Unlock_door, hf::Fields::required);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("myEvent_clear_nextStage", myEvent_clear_nextStage, hf::Fields::required);
}
