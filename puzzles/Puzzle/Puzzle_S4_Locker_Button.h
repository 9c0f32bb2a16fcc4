#pragma once
// A key of the study's keypad: metal, and it does not move; its label flashes white, and the key
// types when the label is at its brightest.
#include "core/math.h"
#include "puzzles/Puzzle/KeypadButton.h"

namespace hf {
class TextMesh;
}

class Puzzle_S4_Locker_Button : public KeypadButton {
  HF_COMPONENT(Puzzle_S4_Locker_Button)

 public:
  static constexpr float kFlashSeconds = 0.1f;  // each way

  hf::Ref<hf::TextMesh> tmp_num;  // the key's own label, showing its text
  hf::Color color_origin{1, 1, 1, 1};

  Puzzle_S4_Locker_Button() : KeypadButton(AudioData::SFX_data::sfx_button_metal_normal) {}
  hf::Sequence OnPress() override;
  void start() override;
  void describe(hf::Fields& f) override;
};
