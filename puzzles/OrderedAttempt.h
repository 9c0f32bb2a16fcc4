#pragma once
// What the ordered puzzles share: the judging of an attempt, and the lights that answer it (a
// blink, and a chain of lights coming on one after another).
//
// An ordered attempt stays silent until it has as many entries as it is judged at, and is then
// judged once against the answer, element by element; the manager that asked keeps it from being
// judged again (its lock, or a count run past the length).
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "core/sequence.h"
#include "motion/tween.h"
#include "puzzles/AreListsEqual.h"
#include "puzzles/LampTweens.h"
#include "puzzles/PuzzleFrame.h"

namespace puzzle {

enum class Verdict { undecided, solved, failed };

// Undecided unless `count` is `decideAt`; then solved when the attempt is the answer in order, and
// the decision's log line is written.
template <class T>
Verdict judgeAttempt(const std::vector<T>& answer, const std::vector<T>& attempt, int count,
                     int decideAt) {
  if (count != decideAt) return Verdict::undecided;
  bool solved = AreListsEqual(answer, attempt);
  logResult(solved);
  return solved ? Verdict::solved : Verdict::failed;
}

// A blink: `legs` tweens of `legSeconds`, to `flash` and back by turns from what the light shows
// (an odd count ends on `flash`), then to `rest` over `restSeconds`.
hf::Sequence blink(LightColor light, hf::Color flash, float legSeconds, int legs, hf::Color rest,
                   float restSeconds);

// The lights in turn, each to `to` over `seconds` once the one before it is there.
hf::Sequence lightChain(std::vector<LightColor> lights, hf::Color to, float seconds);

}  // namespace puzzle
