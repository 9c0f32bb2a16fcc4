/*
 * Judges an attempt at pressing a set of buttons. start takes the manager's own children as the
 * expected list, Press records the buttons pressed, and ClearPuzzle compares the two. A match
 * starts the lights and the clear event; a miss has ReStart empty the attempt and send the buttons
 * back after a delay. isMoving keeps ClearPuzzle from judging again meanwhile.
 */
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager2.h"

#include <algorithm>

#include "puzzles/OrderedAttempt.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Puzzle2.h"
#include "render/mesh_renderer.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S21_Locker_Manager2);

hf::Ref<Puzzle_S21_Locker_Manager2> Puzzle_S21_Locker_Manager2::instance;

namespace {
puzzle::LightColor glowOf(const hf::Ref<hf::Transform>& t) {
  return puzzle::LightColor::emission(t ? t->getComponent<hf::MeshRenderer>() : nullptr);
}
}  // namespace

void Puzzle_S21_Locker_Manager2::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S21_Locker_Manager2::start() {
  if (red_led) material = red_led->getComponent<hf::MeshRenderer>();
  // Emptied first, so that running start again would not list the children twice.
  ClearCheck.clear();
  for (auto& child : object().children())
    ClearCheck.push_back(&child->transform());
}

void Puzzle_S21_Locker_Manager2::Press(hf::Transform& button) {
  // A button enters the attempt once: presses of A, B, A are recorded as A, B, and the count
  // passed on is of distinct buttons.
  if (std::find(ClearInfo.begin(), ClearInfo.end(), hf::Ref<hf::Transform>(&button)) ==
      ClearInfo.end())
    ClearInfo.push_back(&button);
}

void Puzzle_S21_Locker_Manager2::ClearPuzzle() {
  if (isMoving) return;
  int pressed = int(ClearInfo.size());
  switch (puzzle::judgeAttempt(ClearCheck, ClearInfo, pressed, int(ClearCheck.size()))) {
    case puzzle::Verdict::undecided:
      // Nothing is cleared here, so the attempt goes on with the buttons recorded so far.
      return;
    case puzzle::Verdict::solved:
      puzzle::playClearSound();
      startSequence(Lights());
      // This path leaves the flag raised; ReStart, which lowers it, is scheduled by a miss and not
      // by a solve.
      isMoving = true;
      puzzle::startClearEvent(myEvent_clear);
      return;
    case puzzle::Verdict::failed:
      // Raised before the delay, so that calls to ClearPuzzle return at once until the attempt has
      // been emptied.
      isMoving = true;
      invoke("ReStart", kResetDelay, [this] { ReStart(); });
      return;
  }
}

hf::Sequence Puzzle_S21_Locker_Manager2::Lights() {
  co_await puzzle::LightColor::emission(material.get()).to(puzzle::kHdrGreen, kLightSeconds);
  TurnOnLight();
}

void Puzzle_S21_Locker_Manager2::TurnOnLight() {
  // Reached after the first light has finished, so the door goes as the second one starts.
  if (Unlock_door) Unlock_door->object().setActive(false);
  // Started as a sequence of its own: this method is no coroutine, and Lights ends without waiting
  // for the chain.
  startSequence(puzzle::lightChain({glowOf(red_line), glowOf(red_led_next)}, puzzle::kHdrGreen,
                                   kLightSeconds));
}

void Puzzle_S21_Locker_Manager2::ReStart() {
  // Must be done before isMoving is lowered, or the failed presses would be judged along with the
  // next ones.
  ClearInfo.clear();
  puzzle::playSfx(AudioData::SFX_data::sfx_failed);
  for (auto& t : ClearCheck) {
    // Children that are not buttons have no rest position to return to here and are passed over.
    if (auto* button = t ? t->getComponent<Puzzle_S21_Locker_Puzzle2>() : nullptr)
      button->ReturnToRest();
  }
  isMoving = false;
}

void Puzzle_S21_Locker_Manager2::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("red_led", red_led, hf::Fields::required);
  // These last three are not marked required: glowOf and TurnOnLight test for an unset one.
  f("red_line", red_line);
  f("red_led_next", red_led_next);
  f("Unlock_door", Unlock_door);
}
