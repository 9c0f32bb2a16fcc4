#include "puzzles/LampTweens.h"

#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "render/mesh_renderer.h"
#include "render/sprite_renderer.h"

namespace puzzle {

hf::Tween tweenEmission(hf::MeshRenderer& mesh, hf::Color to, float seconds) {
  hf::MeshRenderer* m = &mesh;
  return hf::tween::to(
      m, [m] { return m->material().emission; }, [m](hf::Color c) { m->material().emission = c; },
      to, seconds);
}

hf::Sequence flashSpriteGreen(hf::Ref<hf::SpriteRenderer> led, float seconds) {
  led->color = kGreen;
  co_await hf::tween::fade(*led, 0, seconds).loops(3, hf::LoopType::yoyo);
  co_await hf::tween::color(*led, kGreen, seconds);
}

}  // namespace puzzle
