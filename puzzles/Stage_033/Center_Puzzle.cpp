/*
 * Each press swaps which of two lamp groups is lit, with isBlue remembering the last choice. The
 * press takes two locks, isClick and the room's turning, and the end of a lit lamp's fade releases
 * both.
 */
#include "puzzles/Stage_033/Center_Puzzle.h"

#include "puzzles/ChildList.h"
#include "puzzles/LampTweens.h"
#include "puzzles/PuzzleFrame.h"
#include "render/mesh_renderer.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Center_Puzzle);

namespace {

hf::MeshRenderer& lampOf(const hf::Ref<hf::Transform>& lamp) {
  return *lamp->getComponent<hf::MeshRenderer>();
}

}  // namespace

void Center_Puzzle::start() {
  target = &object().child(0).transform();
  blue_btns = puzzle::childrenOf(*blue_btn);
  yellow_btns = puzzle::childrenOf(*yellow_btn);
  material = target->getComponent<hf::MeshRenderer>();
  // This emission is also the "out" colour for both groups, so it must be read before a press
  // tints the lamp.
  current_color = material->material().emission;
  blue_light = puzzle::kLampGreen;
  yellow_color = puzzle::kLampYellow;
}

void Center_Puzzle::DoEvent(hf::Vec3 _hit) {
  if (isClick) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_pulse);
  isClick = true;
  puzzle::lockTurn(true);
  // isBlue starts false, so the first press goes to the else branch and lights green; the second
  // finds it true and lights yellow.
  if (isBlue) {
    Light(yellow_color, yellow_btns, blue_btns);
  } else {
    Light(blue_light, blue_btns, yellow_btns);
  }
  isBlue = !isBlue;
}

void Center_Puzzle::Light(hf::Color color, const std::vector<hf::Ref<hf::Transform>>& lit,
                          const std::vector<hf::Ref<hf::Transform>>& dark) {
  puzzle::tweenEmission(*material, color, duration);
  // The callback sits on each lit lamp, so three lamps call OnMoveComplete three times; it must
  // stay harmless to repeat.
  for (auto& lamp : lit)
    puzzle::tweenEmission(lampOf(lamp), color, duration).onComplete([this] { OnMoveComplete(); });
  for (auto& lamp : dark)
    puzzle::tweenEmission(lampOf(lamp), current_color, duration);
}

void Center_Puzzle::OnMoveComplete() {
  isClick = false;
  puzzle::lockTurn(false);
}

void Center_Puzzle::describe(hf::Fields& f) {
  f("blue_btn", blue_btn, hf::Fields::required);
  f("yellow_btn", yellow_btn, hf::Fields::required);
  f("duration", duration);
}
