/*
 * The pull runs as a chain in which the end of one tween starts the next step: lever, covers,
 * ground. isMoving is set by the first pull and not cleared here, so the chain cannot be started
 * twice.
 */
#include "puzzles/Stage_032/UseLever.h"

#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(UseLever);

void UseLever::DoEvent(hf::Vec3 _hit) {
  if (isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_lever);
  isMoving = true;  // for good
  hf::tween::moveBy(transform(), {0, moveY, 0}, duration, hf::Space::local)
      .ease(curve)
      .onComplete([this] { ZoomOut(); });
}

void UseLever::ZoomOut() {
  // The list is started but not waited for; the covers begin to part in the same call.
  puzzle::startClearEvent(zoom_out);
  OnMoveComplete();
}

void UseLever::OnMoveComplete() {
  puzzle::playSfx(AudioData::SFX_data::sfx_drawer);
  hf::tween::moveBy(*left_cover, {moveX, 0, 0}, duration, hf::Space::local).ease(curve);
  // The sign is opposite to the left cover's: a moveX of 0.3 sends them to +0.3 and -0.3. Only
  // this tween has the callback, so the ground is started once.
  hf::tween::moveBy(*right_cover, {-moveX, 0, 0}, duration, hf::Space::local)
      .ease(curve)
      .onComplete([this] { OnMoveCompleteNext(); });
}

void UseLever::OnMoveCompleteNext() {
  puzzle::playSfx(AudioData::SFX_data::sfx_drawer);
  hf::tween::moveBy(*ground_obj, {0, g_moveY, 0}, g_duration, hf::Space::local).ease(curve);
}

void UseLever::describe(hf::Fields& f) {
  f("zoom_out", zoom_out, hf::Fields::required);
  f("left_cover", left_cover, hf::Fields::required);
  f("right_cover", right_cover, hf::Fields::required);
  f("ground_obj", ground_obj, hf::Fields::required);
  f("moveY", moveY);
  f("duration", duration);
  f("moveX", moveX);
  f("g_moveY", g_moveY);
  f("g_duration", g_duration);
  f("curve", curve);
}
