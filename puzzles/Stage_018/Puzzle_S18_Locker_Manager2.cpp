/*
 * Ends the door lock in two steps: OnSolved turns the LED green, and the end of that tween calls
 * OnOpen, which plays the sound and swings the door. solvedRotation_ carries the door's rotation
 * from the first step to the second.
 */
#include "puzzles/Stage_018/Puzzle_S18_Locker_Manager2.h"

#include "motion/object_tweens.h"
#include "puzzles/OrderedAttempt.h"
#include "render/mesh_renderer.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S18_Locker_Manager2);

hf::Ref<Puzzle_S18_Locker_Manager2> Puzzle_S18_Locker_Manager2::instance;

void Puzzle_S18_Locker_Manager2::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S18_Locker_Manager2::start() {
  if (red_led) material = red_led->getComponent<hf::MeshRenderer>();
}

void Puzzle_S18_Locker_Manager2::OnSolved() {
  solvedRotation_ = rock->rotation();
  puzzle::LightColor::emission(material.get())
      .to(puzzle::kHdrGreen, kLightSeconds)
      .onComplete([this] { OnOpen(); });
}

void Puzzle_S18_Locker_Manager2::OnOpen() {
  puzzle::playSfx(AudioData::SFX_data::sfx_door_metal);
  // As the strongbox's lid does: the quaternion's parts are added to the angles as they are.
  hf::Quat q = solvedRotation_;
  // Each part of a unit quaternion lies within -1..1, so the vector stays within one of 120 in y
  // and of 0 in x and z; an unturned door gives exactly (0, 120, 0).
  hf::tween::rotate(*rock, hf::Vec3(q.x, q.y + 120, q.z), kOpenSeconds).ease(curve);
}

void Puzzle_S18_Locker_Manager2::describe(hf::Fields& f) {
  f("rock", rock, hf::Fields::required);
  f("curve", curve);
  f("red_led", red_led, hf::Fields::required);
}
