/*
 * Success and Failure run the same course: sound, input block, LED at full colour, blink, and
 * release of the block. Green goes with success and red with failure, and only success starts
 * eventClear. Both are coroutines, so the block spans the frames that the blink waits through.
 */
#include "puzzles/Stage_012/Puzzle_S12_Locker_Manager.h"

#include "puzzles/OrderedAttempt.h"
#include "render/sprite_renderer.h"
#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S12_Locker_Manager);

hf::Ref<Puzzle_S12_Locker_Manager> Puzzle_S12_Locker_Manager::instance;

namespace {
constexpr float kBlinkSeconds = 0.5f;  // each leg of the alpha blink, and the settle after it
constexpr int kBlinkLegs = 3;          // out, in, out

// Keeps the colour's own red, green and blue, so the blink changes the opacity and not the hue.
hf::Color transparent(hf::Color c) {
  return {c.r, c.g, c.b, 0};
}
}  // namespace

void Puzzle_S12_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

hf::Sequence Puzzle_S12_Locker_Manager::Success() {
  puzzle::playClearSound();
  puzzle::block(true);
  auto led = puzzle::LightColor::sprite(sp_led.get());
  led.set(puzzle::kGreen);
  co_await puzzle::blink(led, transparent(puzzle::kGreen), kBlinkSeconds, kBlinkLegs,
                         puzzle::kGreen, kBlinkSeconds);
  // The clear list starts while input is still blocked, after the blink has ended.
  puzzle::startClearEvent(eventClear);
  puzzle::block(false);
}

hf::Sequence Puzzle_S12_Locker_Manager::Failure() {
  puzzle::playErrorSound();
  puzzle::block(true);
  auto led = puzzle::LightColor::sprite(sp_led.get());
  led.set(puzzle::kRed);
  co_await puzzle::blink(led, transparent(puzzle::kRed), kBlinkSeconds, kBlinkLegs, puzzle::kRed,
                         kBlinkSeconds);
  puzzle::block(false);
}

void Puzzle_S12_Locker_Manager::describe(hf::Fields& f) {
  // The base's fields are described first, then the panel's own.
  PressSequenceManager::describe(f);
  f("sp_led", sp_led, hf::Fields::required);
  f("eventClear", eventClear, hf::Fields::required);
}
