#pragma once
// The aviary's panel: five presses by default; its LED's own colour shows the result.
#include "core/ref.h"
#include "puzzles/PressSequence.h"

class MyEventCtrl;

class Puzzle_S28_Locker_Manager : public PressSequenceManager {
  HF_COMPONENT(Puzzle_S28_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S28_Locker_Manager> instance;

  hf::Ref<hf::Object> sp_led;
  hf::Ref<MyEventCtrl> myEvent_clear;

  Puzzle_S28_Locker_Manager() : PressSequenceManager(5) {}
  void awake() override;
  void ReStart() override;  // sfx_error first
  void StartBlinkEffect() override;
  void StartBlinkEffectFalse() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence Success();
  hf::Sequence Failure();
};
