#pragma once
// UIParticles: a particle effect in the interface (a clear popup's bursts, a button's sparkle),
// with the scene's emitter (render/particles_emitter.h): the same settings, in canvas units
// (design pixels) and seconds. It draws in the canvas's order like any graphic, tinted by its
// colour and faded by its groups; the interface blends by alpha only, so "additive" effects are
// not offered here. Local space moves the particles with the element; world space leaves them in
// the canvas where they were born. Time is unscaled by default, so a paused game's popups still
// sparkle. It follows its object's active state like ParticleSystem: hidden it stops and clears,
// shown it plays from the start when playOnAwake is set.
//
//   { type = "UIParticles", loop = false, rate = 0, bursts = { { count = 60 } },
//     lifetime = {0.6, 1.2}, speed = {300, 900}, size = {18, 40}, gravity = {0, -900, 0},
//     drag = 1.5, sprite = "star", startColors = { "#fff3c4", "#f2b84b" },
//     sizeOverLife = { {0, 1}, {1, 0.2} } }
#include <memory>
#include <string>

#include "render/particles_emitter.h"
#include "widgets/graphic.h"
#include "widgets/sprite.h"

namespace hf {

class UIParticles : public Graphic {
  HF_COMPONENT(UIParticles)
 public:
  UIParticles();

  ParticleSettings& settings() { return emitter_.settings; }
  const ParticleEmitter& emitter() const { return emitter_; }

  void play();
  void stop(bool clear = false);
  void clear() { emitter_.clear(); }
  void emit(int count);
  bool isPlaying() const { return emitter_.isPlaying(); }
  bool isAlive() const { return emitter_.isAlive(); }
  int particleCount() const { return emitter_.particleCount(); }

  std::string sprite = "soft";      // a drawn sprite (see render/particles_sprites.h)
  Sprite texture;                   // a picture by path instead
  std::string stopAction = "none";  // "none", "disable", "destroy" when a finite effect ends

  void describe(Fields& f) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;
  void build(WidgetDrawList& out, const DrawContext& ctx) override;

 private:
  // The canvas's matrix (canvas units to screen pixels) and this element's place in the canvas.
  Mat4 canvasWorld() const;
  Mat4 placement() const;
  ParticleEmitter emitter_;
  std::shared_ptr<Texture> drawn_;
};

}  // namespace hf
