#include "puzzles/Stage_028/Puzzle_S28_Locker_Manager.h"

#include "puzzles/OrderedAttempt.h"
#include "render/mesh_renderer.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"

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

void Puzzle_S28_Locker_Manager::ReStart() {
  puzzle::playErrorSound();
  PressSequenceManager::ReStart();
}

void Puzzle_S28_Locker_Manager::StartBlinkEffect() {
  startSequence(Success());
}

void Puzzle_S28_Locker_Manager::StartBlinkEffectFalse() {
  startSequence(Failure());
}

hf::Sequence Puzzle_S28_Locker_Manager::Success() {
  puzzle::block(true);
  puzzle::playClearSound();
  co_await puzzle::LightColor::base(sp_led->getComponent<hf::MeshRenderer>())
      .to(kLit, kLightSeconds);
  puzzle::startClearEvent(myEvent_clear);
  puzzle::block(false);
}

hf::Sequence Puzzle_S28_Locker_Manager::Failure() {
  puzzle::block(true);
  co_await puzzle::blink(puzzle::LightColor::base(sp_led->getComponent<hf::MeshRenderer>()),
                         puzzle::kBlack, kBlinkLeg, kBlinkLegs, puzzle::kRed, kSettleSeconds);
  puzzle::block(false);
}

void Puzzle_S28_Locker_Manager::describe(hf::Fields& f) {
  PressSequenceManager::describe(f);
  f("sp_led", sp_led, hf::Fields::required);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
