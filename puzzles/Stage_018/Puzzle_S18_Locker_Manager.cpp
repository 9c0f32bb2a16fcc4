/*
 * Checks the blue grid and plays its solve in two separate steps. Clear looks at the buttons and
 * only records the answer in allBlue; StartBlinkEffect starts the sequence that flashes, sounds
 * and slides. Both rely on start having filled Btns from the children of btn_obj.
 */
#include "puzzles/Stage_018/Puzzle_S18_Locker_Manager.h"

#include "motion/object_tweens.h"
#include "puzzles/LampTweens.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_018/Puzzle_S18_Locker_Puzzle.h"
#include "render/sprite_renderer.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S18_Locker_Manager);

hf::Ref<Puzzle_S18_Locker_Manager> Puzzle_S18_Locker_Manager::instance;

void Puzzle_S18_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S18_Locker_Manager::start() {
  for (auto& child : btn_obj->object().children())
    Btns.push_back(&child->transform());
}

// Leaves at the first holder whose first child is red or is no button, so this raises allBlue but
// never lowers it.
void Puzzle_S18_Locker_Manager::Clear() {
  for (auto& holder : Btns) {
    auto* button = holder->object().child(0).getComponent<Puzzle_S18_Locker_Puzzle>();
    if (!button || !button->isBlue) return;
  }
  allBlue = true;
}

void Puzzle_S18_Locker_Manager::StartBlinkEffect() {
  startSequence(Solved());
}

hf::Sequence Puzzle_S18_Locker_Manager::Solved() {
  puzzle::playClearSound();
  puzzle::block(true);
  co_await puzzle::flashSpriteGreen(sp_led, kFlashSeconds);
  puzzle::playSfx(AudioData::SFX_data::sfx_door_electronic);
  // Not awaited: the clear event starts and the block is lifted while the slide still has its
  // second to run.
  hf::tween::moveBy(object().parent()->transform(), {kSlide, 0, 0}, kSlideSeconds,
                    hf::Space::local);
  puzzle::startClearEvent(myEvent_clear);
  puzzle::block(false);
}

void Puzzle_S18_Locker_Manager::describe(hf::Fields& f) {
  f("sp_led", sp_led, hf::Fields::required);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("btn_obj", btn_obj, hf::Fields::required);
}
