#pragma once
// The captain's sea chest: four dials; open, its clear list plays.
#include "puzzles/DigitDial.h"

class MyEventCtrl;

class Puzzle_S26_Locker_Manager : public DigitDialManager {
  HF_COMPONENT(Puzzle_S26_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S26_Locker_Manager> instance;

  hf::Ref<MyEventCtrl> myEvent_clear;

  void awake() override;
  void describe(hf::Fields& f) override;

 protected:
  void OnSolved() override;
};
