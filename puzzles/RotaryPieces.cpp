/*
 * Starts a piece's turn with its sound and lock; nothing here clears the lock, so releasing it is
 * left to `done`.
 */
#include "puzzles/RotaryPieces.h"

#include "puzzles/PuzzleFrame.h"
#include "scene/transform.h"

namespace puzzle {

hf::Tween startTurn(bool& lock, hf::Transform& target, hf::Vec3 degrees, float duration,
                    const hf::Easing& curve, std::function<void()> done) {
  playSfx(AudioData::SFX_data::sfx_rolling_rough);
  lock = true;
  return turnStep(target, degrees, duration, curve).onComplete(std::move(done));
}

}  // namespace puzzle
