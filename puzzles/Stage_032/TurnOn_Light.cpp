/*
 * A press slides the button and, when the slide ends, fades the first `count` child lamps to
 * green. start() has to fill led_objs before that, and isMoving, set by the first press and not
 * cleared here, turns later presses away.
 */
#include "puzzles/Stage_032/TurnOn_Light.h"

#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "render/mesh_renderer.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(TurnOn_Light);

void TurnOn_Light::start() {
  for (auto& child : led_obj->object().children())
    led_objs.emplace_back(&child->transform());
  led_light = puzzle::kLampGreen;
}

void TurnOn_Light::DoEvent(hf::Vec3 _hit) {
  if (isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  isMoving = true;  // for good
  hf::Transform& t = transform();
  curPos = t.position();
  // The w of 0 lets the matrix turn and scale the offset without adding the button's position.
  hf::Vec3 offset = hf::Vec3(t.localToWorld() * hf::Vec4(moveX, moveY, moveZ, 0));
  moveTween = hf::tween::move(t, curPos + offset, duration).ease(curve).onComplete([this] {
    OnMoveComplete();
  });
}

void TurnOn_Light::OnMoveComplete() {
  for (int i = 0; i < count; ++i) {
    auto* mesh = hf::at_index(led_objs, std::size_t(i))->getComponent<hf::MeshRenderer>();
    // A child without a mesh renderer is skipped but still uses up one of the `count` places.
    if (mesh) startSequence(puzzle::fadeEmission(mesh, led_light, kLightSeconds));
  }
}

void TurnOn_Light::describe(hf::Fields& f) {
  f("led_obj", led_obj, hf::Fields::required);
  f("count", count);
  f("led_light", led_light);  // replaced by the lamp green at start
  f("moveX", moveX);
  f("moveY", moveY);
  f("moveZ", moveZ);
  f("duration", duration);
  f("curve", curve);
}
