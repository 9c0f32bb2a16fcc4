/*
 * Plays the two outcomes of an entry: each blocks input and blinks the coloured LED, then either
 * starts the clear event or resets the input.
 */
#include "puzzles/Puzzle/Puzzle_S4_Locker_Manager.h"

#include "puzzles/MeshColor.h"
#include "puzzles/PuzzleFrame.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S4_Locker_Manager);

hf::Sequence Puzzle_S4_Locker_Manager::OnClear() {
  puzzle::playClearSound();
  puzzle::block(true);
  sp_led->setColor(puzzle::kGreen);
  co_await puzzle::blinkVisibility(&sp_led->object(), 4, kBlinkSeconds);
  // Four flips bring the LED back to how it began, so this lights it even if it began hidden.
  sp_led->object().setActive(true);
  co_await hf::waitSeconds(kOpenPause);
  puzzle::startClearEvent(myEvent_clear);
  puzzle::block(false);
}

hf::Sequence Puzzle_S4_Locker_Manager::OnWorng() {
  puzzle::playErrorSound();
  puzzle::block(true);
  sp_led->setColor(puzzle::kRed);
  co_await puzzle::blinkVisibility(&sp_led->object(), 4, kBlinkSeconds);
  ResetInput();
  puzzle::block(false);
}

void Puzzle_S4_Locker_Manager::describe(hf::Fields& f) {
  KeypadManager::describe(f);
  f("answerStr", answerStr, hf::Fields::required);
}
