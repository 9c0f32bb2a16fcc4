/*
 * Runs a ParticleEmitter on the frame's time and hands its particles to the render world as one
 * set of camera-facing quads. lateUpdate() advances the simulation and marks the set dirty; sync()
 * rebuilds the vertices only when it is dirty, but refreshes a local effect's matrix on each call.
 * play() and emit() prepare the settings and texture if that has not happened yet.
 */
#include "render/particles.h"

#include <cmath>

#include "core/clock.h"
#include "core/error.h"
#include "render/particles_sprites.h"
#include "scene/object.h"
#include "scene/transform.h"

namespace hf {

HF_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::describe(Fields& f) {
  emitter_.settings.describe(f);
  f("blend", blend);
  f("sprite", sprite);
  f("texture", texture);
  f("intensity", intensity);
  f("stopAction", stopAction);
  f.method("Play", [this] { play(); });
  f.method("Stop", [this] { stop(); });
  f.method("Clear", [this] { clear(); });
}

// A named picture wins over the drawn sprite. Both are read here and not in sync(), so changing
// them later does not alter texture_ by itself.
void ParticleSystem::prepare() {
  prepared_ = true;
  if (blend != "additive" && blend != "alpha") {
    throw ScriptError("particle blend \"" + blend + "\" is neither additive nor alpha");
  }
  if (stopAction != "none" && stopAction != "disable" && stopAction != "destroy") {
    throw ScriptError("stopAction \"" + stopAction + "\" is none of none, disable, destroy");
  }
  texture_ = texture.texture ? texture.texture : makeParticleTexture(sprite);
  emitter_.prepare();
}

void ParticleSystem::awake() {
  RenderSystem::of(runtime()).track(this);
  prepare();
}

void ParticleSystem::onEnable() {
  shown_ = true;
  dirty_ = true;
  if (emitter_.settings.playOnAwake) play();
}

// Clears the particles too, so isAlive() turns false and lateUpdate() does nothing until the next
// play() or emit().
void ParticleSystem::onDisable() {
  shown_ = false;
  emitter_.stop(true);
  dirty_ = true;
}

void ParticleSystem::play() {
  if (!prepared_) prepare();
  emitter_.play();
  dirty_ = true;
}

void ParticleSystem::stop(bool clearParticles) {
  emitter_.stop(clearParticles);
  dirty_ = true;
}

void ParticleSystem::clear() {
  emitter_.clear();
  dirty_ = true;
}

void ParticleSystem::emit(int count) {
  if (!prepared_) prepare();
  emitter_.emit(count, transform().localToWorld());
  dirty_ = true;
}

void ParticleSystem::lateUpdate() {
  if (!emitter_.isAlive()) return;
  const FrameTime& t = frameTime();
  float dt = float(emitter_.settings.unscaledTime ? t.unscaledDelta : t.delta);
  if (dt <= 0) return;  // paused: the picture holds still and the view stays kept
  bool ended = emitter_.simulate(dt, transform().localToWorld());
  dirty_ = true;
  // The emitter reports the end in one step only, so stopAction runs once per play. An effect
  // halted by stop() does not get past this line.
  if (!ended) return;
  if (stopAction == "disable") {
    object().setActive(false);
  } else if (stopAction == "destroy") {
    destroy(&object());
  }
}

void ParticleSystem::onDestroy() {
  if (id_) RenderSystem::of(runtime()).world().removeSprites(id_);
  id_ = 0;
}

void ParticleSystem::sync(RenderWorld& world) {
  const bool local = !emitter_.worldSpace();
  // World-space particles already hold world positions, so their matrix is the identity.
  const Mat4 matrix = local ? transform().localToWorld() : Mat4(1);
  if (id_) {
    world.setSpritesLayer(id_, object().layer());
    // A local effect follows its object even while its particles hold still.
    if (local) world.setSpritesMatrix(id_, matrix);
  }
  if (!dirty_) return;
  dirty_ = false;
  const int count = shown_ ? emitter_.particleCount() : 0;
  // Nothing was shown and nothing is to be shown. With pushed_ above 0 an empty set must still go
  // out, or the old quads would stay.
  if (id_ && count == 0 && pushed_ == 0) return;

  SpriteSet set;
  set.material.texture = texture_;
  set.material.unlit = true;
  set.material.receiveShadows = false;
  set.material.blend = blend == "alpha" ? BlendMode::transparent : BlendMode::additive;
  set.billboard = true;
  // Adding light gives the same sum in any order; blending over does not.
  set.sortQuads = set.material.blend == BlendMode::transparent;
  set.world = matrix;
  set.layer = object().layer();
  set.visible = count > 0;
  set.vertices.reserve(std::size_t(count) * 4);
  static constexpr Vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Particle& p : emitter_.particles()) {
    if (!shown_) break;
    ParticleLook l = emitter_.look(p);
    if (l.size <= 0 || l.color.a <= 0) continue;
    Color c(l.color.r * intensity, l.color.g * intensity, l.color.b * intensity, l.color.a);
    // Half the size, since the corners lie at -1 and 1: size 0.2 without rotation gives cs 0.1 and
    // corners at -0.1 and 0.1.
    float cs = std::cos(l.rotation) * l.size * 0.5f, sn = std::sin(l.rotation) * l.size * 0.5f;
    for (int k = 0; k < 4; ++k) {
      Vec2 o = kCorners[k];
      set.vertices.push_back({l.position, {o.x * cs - o.y * sn, o.x * sn + o.y * cs}, kUvs[k], c});
    }
  }
  pushed_ = count;
  if (!id_) {
    id_ = world.addSprites(std::move(set));
  } else {
    world.setSprites(id_, std::move(set));
  }
}

}  // namespace hf
