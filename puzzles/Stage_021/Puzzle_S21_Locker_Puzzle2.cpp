/*
 * Moves a button in, reports it and brings it back on a reset. DoEvent starts the move and records
 * the press with the manager at once; OnMoveComplete dims the outline and asks for the verdict.
 * The button's own isMoving stays set after it lands, so one that is in can't be pressed again
 * until ReturnToRest has brought it out.
 */
#include "puzzles/Stage_021/Puzzle_S21_Locker_Puzzle2.h"

#include "motion/object_tweens.h"
#include "puzzles/OrderedAttempt.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager2.h"
#include "render/mesh_renderer.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S21_Locker_Puzzle2);

void Puzzle_S21_Locker_Puzzle2::start() {
  // Read before a press can move the button, and in local space, which is how ReturnToRest uses
  // it.
  rest_ = transform().localPosition();
  if (object().childCount() > 0) out_line = object().children().front().get();
  if (out_line) material = out_line->getComponent<hf::MeshRenderer>();
  if (material) current_color = material->material().emission;
}

void Puzzle_S21_Locker_Puzzle2::DoEvent(hf::Vec3 _hit) {
  Puzzle_S21_Locker_Manager2* manager = Puzzle_S21_Locker_Manager2::instance.get();
  if (isMoving || !manager || manager->isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  isMoving = true;
  curPos = transform().position();
  moveTween = hf::tween::move(transform(), curPos + hf::Vec3(moveX, 0, 0), duration)
                  .ease(curve)
                  .onComplete([this] { OnMoveComplete(); });
  manager->Press(transform());
}

void Puzzle_S21_Locker_Puzzle2::OnMoveComplete() {
  colorTween_ = puzzle::LightColor::emission(material.get()).to(kPressedOutline, kOutlineSeconds);
  if (auto* manager = Puzzle_S21_Locker_Manager2::instance.get()) manager->ClearPuzzle();
}

void Puzzle_S21_Locker_Puzzle2::ReStartColor() {
  // The dimming may still be running on the same emission, so it ends before the fade back starts.
  colorTween_.kill();
  colorTween_ = puzzle::LightColor::emission(material.get()).to(current_color, kOutlineSeconds);
}

void Puzzle_S21_Locker_Puzzle2::ReturnToRest() {
  // A press still on its way in ends here, so it neither lands nor reports.
  moveTween.kill();
  // Set here too because a button that was never pressed is also reset, and must refuse touches
  // for the same half second.
  isMoving = true;
  moveTween =
      hf::tween::move(transform(), rest_, kResetSeconds, hf::Space::local).onComplete([this] {
        isMoving = false;
      });
  ReStartColor();
}

void Puzzle_S21_Locker_Puzzle2::describe(hf::Fields& f) {
  f("moveX", moveX);
  f("duration", duration);
  f("curve", curve);
}
