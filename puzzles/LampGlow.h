#pragma once
// The glow of a lamp puzzle's piece: the emission of a renderer's own material, tweened. A tile
// frame, a colour button or a pattern lamp is lit, changed and put out this way, and what follows
// a fade (a release, a judged pair) hangs on the tween's completion.
#include "core/math.h"
#include "motion/tween.h"

namespace hf {
class MeshRenderer;
}

namespace puzzle {

// The renderer's emission to `to` over `seconds` with the default easing, from what it shows at
// the tween's first update. Tied to the renderer: it dies with it.
hf::Tween glowTo(hf::MeshRenderer& mesh, hf::Color to, float seconds);

}  // namespace puzzle
