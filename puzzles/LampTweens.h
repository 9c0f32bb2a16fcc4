#pragma once
// How the lamp puzzles light up: a mesh's glow tweened, and a sprite LED's success flash. A tile
// frame, a colour button or a pattern lamp is lit, changed and put out by the glow's tween, and
// what follows a fade (a release, a judged pair) hangs on the tween's completion.
#include "core/math.h"
#include "core/ref.h"
#include "core/sequence.h"
#include "motion/tween.h"

namespace hf {
class MeshRenderer;
class SpriteRenderer;
}  // namespace hf

namespace puzzle {

// The mesh's emission to `to` over `seconds` (the default easing unless one is chained on), from
// what it shows at the tween's first update. It dies with the mesh.
hf::Tween tweenEmission(hf::MeshRenderer& mesh, hf::Color to, float seconds);

// A sprite LED's success: green at once, its alpha faded out, in and out again (`seconds` each),
// then back to full green over `seconds`.
hf::Sequence flashSpriteGreen(hf::Ref<hf::SpriteRenderer> led, float seconds);

}  // namespace puzzle
