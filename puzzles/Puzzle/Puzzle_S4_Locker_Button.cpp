/*
 * Fades the key's label to white and back, calling Type between the two fades; isPress stays set
 * from the start of the first to the end of the second.
 */
#include "puzzles/Puzzle/Puzzle_S4_Locker_Button.h"

#include "puzzles/PuzzleFrame.h"
#include "render/text_mesh.h"

HF_REGISTER_COMPONENT(Puzzle_S4_Locker_Button);

void Puzzle_S4_Locker_Button::start() {
  color_origin = tmp_num->color();
}

hf::Sequence Puzzle_S4_Locker_Button::OnPress() {
  puzzle::playSfx(sound_);
  isPress = true;
  // Local copies let the fade callbacks work without capturing this.
  hf::Ref<hf::TextMesh> label = tmp_num;
  hf::Color origin = color_origin;
  co_await puzzle::fadeOver(kFlashSeconds, [label, origin](float t) {
    label->setColor(hf::lerp(origin, puzzle::kWhite, t));
  });
  Type();
  co_await puzzle::fadeOver(kFlashSeconds, [label, origin](float t) {
    label->setColor(hf::lerp(puzzle::kWhite, origin, t));
  });
  isPress = false;
}

void Puzzle_S4_Locker_Button::describe(hf::Fields& f) {
  KeypadButton::describe(f);
  f("tmp_num", tmp_num, hf::Fields::required);
}
