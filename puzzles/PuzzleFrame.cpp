/*
 * Gives the puzzles their shared sounds, input block, room turning, press movements and timed
 * light effects. The sound, block and turn helpers do nothing when the singleton they call is
 * absent. The timed effects are coroutines that advance by frames or waits, and they take
 * references and callbacks by value because they outlive the statement that starts them.
 */
#include "puzzles/PuzzleFrame.h"

#include "UI/UI_Block.h"
#include "core/clock.h"
#include "core/log.h"
#include "foundation/AudioCtrl.h"
#include "motion/object_tweens.h"
#include "puzzles/MeshColor.h"
#include "render/mesh_renderer.h"
#include "room/MyEventCtrl.h"
#include "room/TurnRoom.h"
#include "scene/object.h"
#include "scene/transform.h"

namespace puzzle {

// Squared distance over four channels: 1e-10 means within about 0.00001, so rounding does not make
// two colours differ.
bool sameColor(hf::Color a, hf::Color b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void playSfx(AudioData::SFX_data sfx) {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_SFX(sfx);
}

void playClearSound() {
  if (AudioCtrl::instance)
    AudioCtrl::instance->Play_EFFECT(AudioData::EFFECT_data::effect_puzzleClear);
}

void playErrorSound() {
  playSfx(AudioData::SFX_data::sfx_error);
}

void block(bool on) {
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(on);
}

void lockTurn(bool locked) {
  if (!TurnRoom::instance) return;
  if (locked) {
    TurnRoom::instance->LockTurn();
  } else {
    TurnRoom::instance->UnLockTurn();
  }
}

void turnToOtherHalf() {
  if (!TurnRoom::instance) return;
  TurnRoom::instance->WallDown();
  TurnRoom::instance->Rotation_Left();
}

void startClearEvent(const hf::Ref<MyEventCtrl>& controller) {
  controller->DoPuzzleClearEvent();
}

void logResult(bool solved) {
  hf::log::info("{}", solved ? "클리어" : "실패");
}

// curPos and moveTween are captured by reference and written again later, so both must outlive the
// two legs. A null owner leaves the tweens unlinked.
void pressThenReturn(hf::Transform& mover, hf::Vec3 offset, float duration, const hf::Easing& curve,
                     hf::Vec3& curPos, hf::Tween& moveTween, std::function<void()> atBottom,
                     std::function<void()> onReturned, hf::Component* owner) {
  curPos = mover.position();
  // The w of 0 treats the offset as a direction along the mover's own axes, leaving its position
  // out.
  hf::Vec3 world = hf::Vec3(mover.localToWorld() * hf::Vec4(offset, 0));
  hf::Transform* t = &mover;
  auto tied = [owner](hf::Tween tween) {
    if (owner) tween.link(*owner);
    return tween;
  };
  // The return leg is made in the completion, so it starts from where the press landed.
  moveTween =
      tied(hf::tween::move(mover, curPos + world, duration).ease(curve))
          .onComplete([t, duration, curve, &curPos, &moveTween, atBottom, onReturned, tied] {
            // Runs before the return leg is created, so its effects are in place when the piece
            // starts back.
            if (atBottom) atBottom();
            moveTween =
                tied(hf::tween::move(*t, curPos, duration).ease(curve)).onComplete([onReturned] {
                  if (onReturned) onReturned();
                });
          });
}

void pressAndReturn(hf::Component& piece, hf::Vec3 offset, float duration, const hf::Easing& curve,
                    hf::Vec3& curPos, hf::Tween& moveTween, std::function<void()> onReturned) {
  pressThenReturn(piece.transform(), offset, duration, curve, curPos, moveTween, nullptr,
                  std::move(onReturned), &piece);
}

hf::Tween turnStep(hf::Transform& piece, hf::Vec3 degrees, float duration,
                   const hf::Easing& curve) {
  return hf::tween::turn(piece, degrees, duration).ease(curve);
}

hf::Sequence fadeOver(float seconds, std::function<void(float)> apply) {
  double elapsed = 0;
  for (;;) {
    float t = seconds > 0 ? std::clamp(float(elapsed / seconds), 0.0f, 1.0f) : 1.0f;
    apply(t);
    co_await hf::nextFrame();
    if (t >= 1) co_return;
    elapsed += hf::frameTime().delta;
  }
}

// Whatever is not the on colour turns on, so a light in some third colour goes to on first.
void toggleColor(MeshColor& light, hf::Color on, hf::Color off) {
  light.setColor(sameColor(light.color(), on) ? off : on);
}

// times counts switches, not whole blinks: 4 makes two cycles and returns a light that began on or
// off to that colour.
hf::Sequence blinkColor(hf::Ref<MeshColor> light, hf::Color on, hf::Color off, int times,
                        double interval) {
  for (int i = 0; i < times; ++i) {
    toggleColor(*light, on, off);
    co_await hf::waitSeconds(interval);
  }
}

// Flips the object's own flag, so an odd count leaves it reversed.
hf::Sequence blinkVisibility(hf::Ref<hf::Object> object, int times, double interval) {
  for (int i = 0; i < times; ++i) {
    object->setActive(!object->activeSelf());
    co_await hf::waitSeconds(interval);
  }
}

hf::Sequence fadeEmission(hf::Ref<hf::MeshRenderer> mesh, hf::Color to, float seconds) {
  // Read once before the fade; reading it at each step would blend from an already blended colour.
  hf::Color from = mesh->material().emission;
  co_await fadeOver(
      seconds, [mesh, from, to](float t) { mesh->material().emission = hf::lerp(from, to, t); });
}

}  // namespace puzzle
