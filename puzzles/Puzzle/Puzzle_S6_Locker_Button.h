#pragma once
// A key of the attic's keypad: plastic, pressed into the wall.
#include "puzzles/Puzzle/KeypadButton.h"

class Puzzle_S6_Locker_Button : public KeypadButton {
  HF_COMPONENT(Puzzle_S6_Locker_Button)

 public:
  Puzzle_S6_Locker_Button() : KeypadButton(AudioData::SFX_data::sfx_button_plastic_normal) {}
};
