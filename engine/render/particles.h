#pragma once
// ParticleSystem: a particle effect in the 3D view, where its object is (see ParticleEmitter for
// the simulation and its settings). Particles are camera-facing quads of a drawn sprite ("soft",
// "star", "sparkle", "disc", "square", see particles_sprites.h) or of a picture by resource path,
// unlit, added to what is behind them ("additive", the default: light, glints) or blended over it
// and sorted back to front ("alpha": smoke, confetti). Sizes and speeds are world units; in local
// space the object's scale applies. While particles live, the 3D view is drawn every frame; a
// still room is not.
//
// It follows its object's active state: hidden, it stops and its particles vanish; shown again,
// it plays from the start when playOnAwake is set. Time is the frame's (scaled, unless
// unscaledTime). Data example:
//
//   { type = "ParticleSystem", loop = false, duration = 0.5, rate = 0,
//     bursts = { { time = 0, count = 40 } }, lifetime = {0.5, 1.1}, speed = {1.5, 4},
//     size = {0.2, 0.5}, startColors = { "#ffe6a8", "#ffb54a" }, gravity = {0, -3, 0},
//     drag = 2, shape = { kind = "sphere", radius = 0.3 }, sprite = "sparkle",
//     sizeOverLife = { {0, 1}, {1, 0} }, intensity = 2, stopAction = "destroy" }
#include <memory>
#include <string>

#include "render/particles_emitter.h"
#include "render/render_system.h"
#include "render/texture_asset.h"

namespace hf {

class Texture;

class ParticleSystem : public WorldDrawer {
  HF_COMPONENT(ParticleSystem)
 public:
  ParticleSettings& settings() { return emitter_.settings; }
  const ParticleEmitter& emitter() const { return emitter_; }

  void play();
  // Stops emitting; live particles play out unless clear is set.
  void stop(bool clear = false);
  void clear();
  // Emits at once, also while stopped.
  void emit(int count);
  bool isPlaying() const { return emitter_.isPlaying(); }
  // Playing or with particles left.
  bool isAlive() const { return emitter_.isAlive(); }
  int particleCount() const { return emitter_.particleCount(); }

  std::string blend = "additive";  // "additive" or "alpha"
  std::string sprite = "soft";     // a drawn sprite, used when no texture is named
  TextureAsset texture;            // a PNG or SVG by resource path
  float intensity = 1;             // times the colours; above 1 glows through the bloom
  // When a finite effect has ended: "none", "disable" (hides the object), "destroy".
  std::string stopAction = "none";

  void describe(Fields& f) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;
  void onDestroy() override;
  void sync(RenderWorld& world) override;

 private:
  void prepare();
  ParticleEmitter emitter_;
  std::shared_ptr<Texture> texture_;
  RenderId id_ = 0;
  bool shown_ = false;
  bool dirty_ = true;
  bool prepared_ = false;
  int pushed_ = 0;  // particles in the world's set
};

}  // namespace hf
