#pragma once
// A dial of the captain's sea chest: plastic; it presses along its own axes and comes back before
// its digit steps, and the chest checks one more press-time after that.
#include "puzzles/DigitDial.h"

class Puzzle_S26_Locke_Puzzle : public DigitDialPuzzle {
  HF_COMPONENT(Puzzle_S26_Locke_Puzzle)

 public:
  Puzzle_S26_Locke_Puzzle() : DigitDialPuzzle(AudioData::SFX_data::sfx_button_plastic_normal) {}

  // Fully in: back to where it started.
  void OnMoveComplete();
  // Back at rest: the digit steps; after a pause of one press-time the chest checks.
  void ClearCheck();

 protected:
  DigitDialManager* Manager() const override;
  hf::Vec3 Offset() const override;
  void PressedIn() override { OnMoveComplete(); }
};
