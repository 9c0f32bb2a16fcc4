#pragma once
// The frame shop's panel: six presses by default; its LED is a glow that blinks by its alpha.
#include "core/ref.h"
#include "puzzles/PressSequence.h"

namespace hf {
class SpriteRenderer;
}

class Puzzle_S12_Locker_Manager : public PressSequenceManager {
  HF_COMPONENT(Puzzle_S12_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S12_Locker_Manager> instance;

  hf::Ref<hf::SpriteRenderer> sp_led;
  hf::Ref<MyEventCtrl> eventClear;

  Puzzle_S12_Locker_Manager() : PressSequenceManager(6, false) {}
  void awake() override;
  void describe(hf::Fields& f) override;

 protected:
  hf::Sequence Success() override;
  hf::Sequence Failure() override;
};
