/*
 * Supplies the panel's two endings as sequences for the base class to run. Each holds the blocker
 * on while the lamp shows the result and lets it go as its last step.
 */
#include "puzzles/Stage_028/Puzzle_S28_Locker_Manager.h"

#include "puzzles/OrderedAttempt.h"
#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S28_Locker_Manager);

hf::Ref<Puzzle_S28_Locker_Manager> Puzzle_S28_Locker_Manager::instance;

namespace {
constexpr hf::Color kLit{0, 3, 0, 3};  // the lamp's own colour, into the bloom
constexpr float kLightSeconds = 0.5f;
constexpr float kBlinkLeg = 0.1f;
constexpr int kBlinkLegs = 3;
constexpr float kSettleSeconds = 0.2f;
}  // namespace

void Puzzle_S28_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

hf::Sequence Puzzle_S28_Locker_Manager::Success() {
  puzzle::block(true);
  puzzle::playClearSound();
  co_await puzzle::LightColor::base(Lamp()).to(kLit, kLightSeconds);
  // Started while the blocker is still on, and only after the lamp has reached kLit.
  puzzle::startClearEvent(myEvent_clear);
  puzzle::block(false);
}

hf::Sequence Puzzle_S28_Locker_Manager::Failure() {
  puzzle::block(true);
  // Awaited, so the blocker outlasts the blinking and the settling to red.
  co_await puzzle::blink(puzzle::LightColor::base(Lamp()), puzzle::kBlack, kBlinkLeg, kBlinkLegs,
                         puzzle::kRed, kSettleSeconds);
  puzzle::block(false);
}
