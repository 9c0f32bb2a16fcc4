/*
 * Judges the three button groups and plays the solve. The buttons drive it: they claim isMoving at
 * a press, have the three checks run at the bottom, and read the stored results through
 * AllGroupsRight() once back. A solve leaves isMoving set, so the buttons take no further press.
 */
#include "puzzles/Stage_033/Puzzle_S33_Locker_Manager.h"

#include <algorithm>

#include "motion/object_tweens.h"
#include "puzzles/ChildList.h"
#include "puzzles/LampTweens.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_033/Puzzle_S33_Locker_Puzzle.h"
#include "render/mesh_renderer.h"
#include "render/sprite_renderer.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S33_Locker_Manager);

hf::Ref<Puzzle_S33_Locker_Manager> Puzzle_S33_Locker_Manager::instance;

namespace {

// Stops at the first button that fails the test, and is true for an empty group. Each child must
// carry a Puzzle_S33_Locker_Puzzle, since the result is dereferenced.
template <class F>
bool every(const std::vector<hf::Ref<hf::Transform>>& group, F state) {
  return std::all_of(group.begin(), group.end(), [&](const hf::Ref<hf::Transform>& button) {
    return state(*button->getComponent<Puzzle_S33_Locker_Puzzle>());
  });
}

}  // namespace

void Puzzle_S33_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S33_Locker_Manager::start() {
  blue_btns = puzzle::childrenOf(*blue_btn);
  yellow_btns = puzzle::childrenOf(*yellow_btn);
  cur_btns = puzzle::childrenOf(*cur_btn);
}

// The result is a snapshot: after a colour changes, all three checks must run again before
// AllGroupsRight() is read.
void Puzzle_S33_Locker_Manager::ClearCheckBlue() {
  allBlue = every(blue_btns, [](const Puzzle_S33_Locker_Puzzle& b) { return b.isBlue; });
}

void Puzzle_S33_Locker_Manager::ClearCheckYellow() {
  allYellow = every(yellow_btns, [](const Puzzle_S33_Locker_Puzzle& b) { return b.isYellow; });
}

void Puzzle_S33_Locker_Manager::ClearCheckCur() {
  allCur = every(cur_btns, [](const Puzzle_S33_Locker_Puzzle& b) { return b.isCur; });
}

void Puzzle_S33_Locker_Manager::StartBlinkEffect() {
  puzzle::playClearSound();
  // Input stays blocked until the innermost callback below, which starts the clear event first and
  // unblocks after it.
  puzzle::block(true);
  sp_led->color = puzzle::kGreen;
  hf::Ref<Puzzle_S33_Locker_Manager> self = this;
  // Three yoyo fades of 0.2 s end on the faded side, so the second tween is needed to bring the
  // LED back to green.
  hf::tween::fade(*sp_led, 0, kBlinkSeconds).loops(kBlinks, hf::LoopType::yoyo).onComplete([self] {
    hf::tween::color(*self->sp_led, puzzle::kGreen, kSettleSeconds).onComplete([self] {
      puzzle::playSfx(AudioData::SFX_data::sfx_door_electronic);
      puzzle::startClearEvent(self->myEvent_clear);
      puzzle::block(false);
    });
  });
  // This glow runs beside the blink and has no callback, so the clear event does not wait for it.
  if (auto* lamp = mid_led->getComponent<hf::MeshRenderer>())
    puzzle::tweenEmission(*lamp, puzzle::kHdrGreen, kLampSeconds);
}

void Puzzle_S33_Locker_Manager::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("sp_led", sp_led, hf::Fields::required);
  f("mid_led", mid_led, hf::Fields::required);
  f("blue_btn", blue_btn, hf::Fields::required);
  f("yellow_btn", yellow_btn, hf::Fields::required);
  f("cur_btn", cur_btn, hf::Fields::required);
}
