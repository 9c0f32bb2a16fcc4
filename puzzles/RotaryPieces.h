#pragma once
// What the turning pieces share (blocks, knobs, dice and wheels that turn a fixed step at each
// touch): the start of a turn, and the comparison of dice faces with an answer list.
#include <functional>
#include <vector>

#include "core/error.h"
#include "core/math.h"
#include "core/ref.h"
#include "motion/easing.h"
#include "motion/tween.h"
#include "scene/object.h"
#include "scene/transform.h"

namespace puzzle {

// The rolling sound, the lock set, and the frame's turn of `target` by `degrees` about its own
// axes; `done` runs when it lands.
hf::Tween startTurn(bool& lock, hf::Transform& target, hf::Vec3 degrees, float duration,
                    const hf::Easing& curve, std::function<void()> done);

// Whether, for every index of `answers`, the Piece on that entry of `dice` shows that face (its
// `num`). A missing die or piece ends the caller with an error.
template <class Piece>
bool facesMatch(const std::vector<hf::Ref<hf::Transform>>& dice, const std::vector<int>& answers) {
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const hf::Ref<hf::Transform>& die = hf::at_index(dice, i);
    Piece* piece = die->template getComponent<Piece>();
    if (!piece) throw hf::ScriptError(die->object().path() + " has no die");
    if (piece->num != answers[i]) return false;
  }
  return true;
}

}  // namespace puzzle
