/*
 * Supplies the two endings of an attempt as sequences that work on the lamp's emission. Both keep
 * the blocker on until their lamp change is done, and a success also starts the clear list before
 * letting go.
 */
#include "puzzles/Stage_032/Puzzle_S32_Locker_Manager.h"

#include "puzzles/OrderedAttempt.h"
#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S32_Locker_Manager);

hf::Ref<Puzzle_S32_Locker_Manager> Puzzle_S32_Locker_Manager::instance;

namespace {
constexpr float kLightSeconds = 1;
constexpr float kBlinkLeg = 0.2f;
constexpr int kBlinkLegs = 3;
constexpr float kSettleSeconds = 0.5f;
}  // namespace

void Puzzle_S32_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

hf::Sequence Puzzle_S32_Locker_Manager::Success() {
  puzzle::playClearSound();
  puzzle::block(true);
  co_await puzzle::LightColor::emission(Lamp()).to(puzzle::kHdrGreen, kLightSeconds);
  puzzle::startClearEvent(myEvent_clear);
  puzzle::block(false);
}

hf::Sequence Puzzle_S32_Locker_Manager::Failure() {
  puzzle::block(true);
  auto led = puzzle::LightColor::emission(Lamp());
  // led.get() is read before the blinking begins, so the lamp settles on the glow it had before
  // the failure.
  co_await puzzle::blink(led, puzzle::kHdrRed, kBlinkLeg, kBlinkLegs, led.get(), kSettleSeconds);
  puzzle::block(false);
}
