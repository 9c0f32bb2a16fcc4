/*
 * Compares the wheels with the answer after each tap and runs the opening on a match. OnClear sets
 * isClear, which makes the wheels ignore taps and so ends the checks.
 */
#include "puzzles/Puzzle/Puzzle_S27_Locker_Manager_.h"

#include <algorithm>

#include "puzzles/Puzzle/Puzzle_S27_Locker_Button.h"
#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Puzzle_S27_Locker_Manager_);

void Puzzle_S27_Locker_Manager_::Check_Answer() {
  if (Matches()) startSequence(OnClear());
}

bool Puzzle_S27_Locker_Manager_::Matches() const {
  // Each wheel strikes out at most one digit. For answer {1, 1, 2}, wheels 2, 1, 3, 1 strike 2, 1,
  // nothing and 1, leaving none; with a single 1 showing, a 1 would remain.
  std::vector<int> remaining = answerNums;
  for (const auto& wheel : buttons) {
    if (!wheel) continue;
    auto it = std::find(remaining.begin(), remaining.end(), wheel->myNum);
    if (it != remaining.end()) remaining.erase(it);
  }
  return remaining.empty();
}

hf::Sequence Puzzle_S27_Locker_Manager_::OnClear() {
  puzzle::playClearSound();
  puzzle::block(true);
  isClear = true;
  for (const auto& wheel : buttons) {
    if (wheel) wheel->Clear();
    // An empty entry still takes its 0.1 s step.
    co_await hf::waitSeconds(kLightStep);
  }
  puzzle::block(false);
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S27_Locker_Manager_::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("buttons", buttons, hf::Fields::required);
  f("answerNums", answerNums);
}
