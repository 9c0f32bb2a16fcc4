/*
 * Builds an emission tween from a getter and a setter on the renderer's material.
 */
#include "puzzles/LampGlow.h"

#include "motion/object_tweens.h"
#include "render/mesh_renderer.h"

namespace puzzle {

hf::Tween glowTo(hf::MeshRenderer& mesh, hf::Color to, float seconds) {
  hf::MeshRenderer* m = &mesh;
  std::function<hf::Color()> get = [m] { return m->material().emission; };
  std::function<void(hf::Color)> set = [m](hf::Color c) { m->material().emission = c; };
  // Passing m as the target ties the tween to the renderer both callbacks point at.
  return hf::tween::to(m, std::move(get), std::move(set), to, seconds);
}

}  // namespace puzzle
