#include "puzzles/Stage_032/Puzzle_S32_Locker_Manager.h"

#include "puzzles/OrderedAttempt.h"
#include "render/mesh_renderer.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"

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

void Puzzle_S32_Locker_Manager::ReStart() {
  puzzle::playErrorSound();
  PressSequenceManager::ReStart();
}

void Puzzle_S32_Locker_Manager::StartBlinkEffect() {
  startSequence(Success());
}

void Puzzle_S32_Locker_Manager::StartBlinkEffectFalse() {
  startSequence(Failure());
}

hf::Sequence Puzzle_S32_Locker_Manager::Success() {
  puzzle::playClearSound();
  puzzle::block(true);
  co_await puzzle::LightColor::emission(sp_led->getComponent<hf::MeshRenderer>())
      .to(puzzle::kHdrGreen, kLightSeconds);
  puzzle::startClearEvent(myEvent_clear);
  puzzle::block(false);
}

hf::Sequence Puzzle_S32_Locker_Manager::Failure() {
  puzzle::block(true);
  auto led = puzzle::LightColor::emission(sp_led->getComponent<hf::MeshRenderer>());
  co_await puzzle::blink(led, puzzle::kHdrRed, kBlinkLeg, kBlinkLegs, led.get(), kSettleSeconds);
  puzzle::block(false);
}

void Puzzle_S32_Locker_Manager::describe(hf::Fields& f) {
  PressSequenceManager::describe(f);
  f("sp_led", sp_led, hf::Fields::required);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
