#pragma once
// How the puzzles light up: a light's colour and its tween, a mesh's glow tweened, and a sprite
// LED's success flash. A tile frame, a colour button or a pattern lamp is lit, changed and put out
// by the glow's tween, and what follows a fade (a release, a judged pair) hangs on the tween's
// completion.
#include "core/math.h"
#include "core/ref.h"
#include "core/sequence.h"
#include "motion/tween.h"
#include "scene/component.h"

namespace hf {
class MeshRenderer;
class SpriteRenderer;
}  // namespace hf

namespace puzzle {

// One colour of a light: a sprite's colour (its alpha fades it), a material's base colour or a
// material's emission. It holds a reference to the renderer, so it reads empty once that is gone,
// and does nothing then.
class LightColor {
 public:
  LightColor() = default;
  static LightColor sprite(hf::SpriteRenderer* renderer);
  static LightColor base(hf::MeshRenderer* renderer);
  static LightColor emission(hf::MeshRenderer* renderer);

  explicit operator bool() const { return bool(renderer_); }
  hf::Color get() const;
  void set(hf::Color color) const;
  // A tween to `to` over `seconds`, tied to the renderer; an empty one when there is none.
  hf::Tween to(hf::Color to, float seconds) const;

 private:
  enum class Kind { sprite, base, emission };
  LightColor(hf::Component* renderer, Kind kind) : renderer_(renderer), kind_(kind) {}
  hf::Ref<hf::Component> renderer_;
  Kind kind_ = Kind::emission;
};

// The mesh's emission to `to` over `seconds` (the default easing unless one is chained on), from
// what it shows at the tween's first update. It dies with the mesh.
hf::Tween tweenEmission(hf::MeshRenderer& mesh, hf::Color to, float seconds);

// A sprite LED's success: green at once, its alpha faded out, in and out again (`seconds` each),
// then back to full green over `seconds`.
hf::Sequence flashSpriteGreen(hf::Ref<hf::SpriteRenderer> led, float seconds);

}  // namespace puzzle
