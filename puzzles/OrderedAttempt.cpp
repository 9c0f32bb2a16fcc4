/*
 * Coroutines that colour lights through awaited tweens, so whoever awaits one resumes only after
 * its last tween has ended.
 */
#include "puzzles/OrderedAttempt.h"

#include "motion/object_tweens.h"

namespace puzzle {

hf::Sequence blink(LightColor light, hf::Color flash, float legSeconds, int legs, hf::Color rest,
                   float restSeconds) {
  co_await light.to(flash, legSeconds).loops(legs, hf::LoopType::yoyo);
  co_await light.to(rest, restSeconds);
}

// An empty list finishes without a wait.
hf::Sequence lightChain(std::vector<LightColor> lights, hf::Color to, float seconds) {
  for (const LightColor& light : lights)
    co_await light.to(to, seconds);
}

}  // namespace puzzle
