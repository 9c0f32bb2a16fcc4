/*
 * Gathers the buttons and LEDs at start, then keeps two views of the grid: allBlue, which says it
 * is solved, and Btns_clearcheck, whose size is the number of lit buttons. The buttons call Clear
 * and ClearCheck during a press, and update follows the list's size on the next frame it runs.
 */
#include "puzzles/Stage_030/Puzzle_S30_Locker_Manager.h"

#include "puzzles/LampTweens.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_030/Puzzle_S30_Locker_Puzzle.h"
#include "render/mesh_renderer.h"
#include "room/MyEventCtrl.h"
#include "room/TurnRoom.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S30_Locker_Manager);

hf::Ref<Puzzle_S30_Locker_Manager> Puzzle_S30_Locker_Manager::instance;

namespace {
// Null when the object carries no button; both callers test for it.
Puzzle_S30_Locker_Puzzle* buttonOf(const hf::Ref<hf::Transform>& t) {
  return t->object().getComponent<Puzzle_S30_Locker_Puzzle>();
}
}  // namespace

void Puzzle_S30_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S30_Locker_Manager::start() {
  for (auto& child : btn_obj->object().children())
    Btns.push_back(&child->transform());
  for (auto& child : led_obj->object().children())
    led_info.push_back(&child->transform());
  // Sized after led_info is filled, because update uses one index for both. As unset equals
  // neither off nor lit, the first update sends every LED to its colour.
  ledShown_.assign(led_info.size(), Led::unset);
  if (!led_info.empty()) material = led_info[0]->object().getComponent<hf::MeshRenderer>();
  if (material) current_color = material->material().emission;
  // This reads only isBlue, which comes from the scene's fields, so it does not matter whether the
  // buttons have started yet.
  ClearCheck();  // a scrambled grid's LEDs count the keys it starts with lit
}

void Puzzle_S30_Locker_Manager::Clear() {
  for (auto& b : Btns) {
    auto* button = buttonOf(b);
    // A child of btn_obj without a button component also ends the check here, so it keeps the grid
    // from being solved.
    if (!button || !button->isBlue) return;
  }
  allBlue = true;
}

void Puzzle_S30_Locker_Manager::ClearCheck() {
  for (auto& b : Btns) {
    if (auto* button = buttonOf(b)) puzzle::keepIn(Btns_clearcheck, b, button->isBlue);
  }
}

// The LEDs count the lit buttons; a tween starts only for an LED whose colour changes.
void Puzzle_S30_Locker_Manager::update() {
  std::size_t lit = Btns_clearcheck.size();
  for (std::size_t i = 0; i < led_info.size(); ++i) {
    // The LEDs fill in child order. When the count goes from 3 to 5, only those at index 3 and 4
    // start a tween.
    Led want = i < lit ? Led::lit : Led::off;
    if (ledShown_[i] == want) continue;
    ledShown_[i] = want;
    if (want == Led::lit) {
      ChangeLedColor(*led_info[i]);
    } else {
      ResetLedColor(*led_info[i]);
    }
  }
}

void Puzzle_S30_Locker_Manager::ChangeLedColor(hf::Transform& led) {
  // The glow is changed on the holder's first child, though the off colour was read from the first
  // holder itself.
  auto* mesh = led.object().child(0).getComponent<hf::MeshRenderer>();
  if (mesh) puzzle::tweenEmission(*mesh, puzzle::kLampGreen, kLedSeconds);
}

void Puzzle_S30_Locker_Manager::ResetLedColor(hf::Transform& led) {
  auto* mesh = led.object().child(0).getComponent<hf::MeshRenderer>();
  if (mesh) puzzle::tweenEmission(*mesh, current_color, kLedSeconds);
}

// The blocker stays on: the clear list lets it go after its opening pause.
void Puzzle_S30_Locker_Manager::StartBlinkEffect() {
  puzzle::playClearSound();
  puzzle::block(true);
  // The turn is asked for before the clear list starts, and only from the front view.
  if (TurnRoom::instance && TurnRoom::instance->view == TurnRoom::VIEW::Front)
    puzzle::turnToOtherHalf();
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S30_Locker_Manager::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("led_obj", led_obj, hf::Fields::required);
  f("btn_obj", btn_obj, hf::Fields::required);
}
