/*
 * Collects key texts and answers a full entry with a coroutine. InputString leads to Check_Answer,
 * where the derived lock's Opens chooses between OnClear and OnWorng; only the latter resets the
 * entry.
 */
#include "puzzles/Puzzle/KeypadManager.h"

#include "puzzles/MeshColor.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/SegmentDisplay.h"
#include "room/MyEventCtrl.h"

void KeypadManager::InputString(const std::string& str) {
  inputStr += str;
  tmp_input->setText(inputStr);
  // Keys are counted, not characters: a key named "10" adds two characters but one to the count.
  if (++inputCount == kCodeLength) Check_Answer();
}

void KeypadManager::Check_Answer() {
  startSequence(Opens() ? OnClear() : OnWorng());
}

hf::Sequence KeypadManager::OnClear() {
  puzzle::playClearSound();
  puzzle::block(true);
  sp_led->setColor(puzzle::kGreen);
  co_await puzzle::blinkColor(sp_led, puzzle::kGreen, puzzle::kBlack, 4, kBlinkSeconds);
  co_await hf::waitSeconds(kOpenPause);
  puzzle::startClearEvent(myEvent_clear);
  puzzle::block(false);
}

hf::Sequence KeypadManager::OnWorng() {
  puzzle::playErrorSound();
  puzzle::block(true);
  // The wrong entry stays on the display through the blink, and input is blocked until the reset,
  // so no new key is wiped with it.
  co_await puzzle::blinkColor(sp_led, puzzle::kRed, puzzle::kBlack, 6, kBlinkSeconds);
  ResetInput();
  puzzle::block(false);
}

void KeypadManager::ResetInput() {
  inputStr.clear();
  tmp_input->setText(inputStr);
  inputCount = 0;
}

void KeypadManager::describe(hf::Fields& f) {
  f("tmp_input", tmp_input, hf::Fields::required);
  f("sp_led", sp_led, hf::Fields::required);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
