/*
 * Gives sprite colour, base colour and emission one get, set and tween interface, and builds the
 * LED's success flash on sprite tweens. A LightColor pairs a renderer reference with a kind that
 * selects the property.
 */
#include "puzzles/LampTweens.h"

#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "render/mesh_renderer.h"
#include "render/sprite_renderer.h"

namespace puzzle {

LightColor LightColor::sprite(hf::SpriteRenderer* renderer) {
  return LightColor(renderer, Kind::sprite);
}

LightColor LightColor::base(hf::MeshRenderer* renderer) {
  return LightColor(renderer, Kind::base);
}

LightColor LightColor::emission(hf::MeshRenderer* renderer) {
  return LightColor(renderer, Kind::emission);
}

hf::Color LightColor::get() const {
  hf::Component* r = renderer_.get();
  if (!r) return {};
  // The casts rely on kind_ matching the renderer's real type, which the three factories ensure by
  // taking typed pointers; the constructor is private.
  switch (kind_) {
    case Kind::sprite:
      return static_cast<hf::SpriteRenderer*>(r)->color;
    case Kind::base:
      return static_cast<hf::MeshRenderer*>(r)->material().baseColor;
    case Kind::emission:
      return static_cast<hf::MeshRenderer*>(r)->material().emission;
  }
  return {};
}

void LightColor::set(hf::Color color) const {
  hf::Component* r = renderer_.get();
  if (!r) return;
  switch (kind_) {
    case Kind::sprite:
      static_cast<hf::SpriteRenderer*>(r)->color = color;
      break;
    case Kind::base:
      static_cast<hf::MeshRenderer*>(r)->material().baseColor = color;
      break;
    case Kind::emission:
      static_cast<hf::MeshRenderer*>(r)->material().emission = color;
      break;
  }
}

hf::Tween LightColor::to(hf::Color to, float seconds) const {
  if (!renderer_) return {};
  // The tween's callbacks hold their own copy, so the LightColor that started it may be a
  // temporary, as in tweenEmission.
  LightColor self = *this;
  return hf::tween::to(
      renderer_.get(), [self] { return self.get(); }, [self](hf::Color c) { self.set(c); }, to,
      seconds);
}

hf::Tween tweenEmission(hf::MeshRenderer& mesh, hf::Color to, float seconds) {
  return LightColor::emission(&mesh).to(to, seconds);
}

hf::Sequence flashSpriteGreen(hf::Ref<hf::SpriteRenderer> led, float seconds) {
  led->color = kGreen;
  // Three yoyo loops run out, in and out, leaving alpha at 0, so the last tween is needed to bring
  // the LED back. With seconds at 0.2 the whole flash takes about 0.8.
  co_await hf::tween::fade(*led, 0, seconds).loops(3, hf::LoopType::yoyo);
  co_await hf::tween::color(*led, kGreen, seconds);
}

}  // namespace puzzle
