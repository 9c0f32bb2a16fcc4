#pragma once
// The bell chamber's panel: the scene sets CheckClear (left at 0 it never decides); its LED's glow
// shows the result.
#include "core/ref.h"
#include "puzzles/PressSequence.h"

class MyEventCtrl;

class Puzzle_S32_Locker_Manager : public PressSequenceManager {
  HF_COMPONENT(Puzzle_S32_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S32_Locker_Manager> instance;

  hf::Ref<hf::Object> sp_led;
  hf::Ref<MyEventCtrl> myEvent_clear;

  Puzzle_S32_Locker_Manager() : PressSequenceManager(0) {}
  void awake() override;
  void ReStart() override;  // sfx_error first
  void StartBlinkEffect() override;
  void StartBlinkEffectFalse() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence Success();
  hf::Sequence Failure();
};
