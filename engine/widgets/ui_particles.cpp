/*
 * Runs a particle emitter in canvas units and turns its particles into quads. awake() prepares the
 * emitter and the picture, lateUpdate() advances the particles by the element's place in the
 * canvas, and build() reads them without changing them. The same worldSpace() choice that decides
 * how particles are kept decides which matrix takes them to the screen.
 */
#include "widgets/ui_particles.h"

#include <cmath>

#include "core/clock.h"
#include "core/error.h"
#include "render/particles_sprites.h"
#include "scene/object.h"
#include "widgets/canvas.h"

namespace hf {

HF_REGISTER_COMPONENT(UIParticles);

UIParticles::UIParticles() {
  // An effect lying over a button must not take its touches: hit tests skip graphics without this
  // flag.
  raycastTarget = false;
  ParticleSettings& s = emitter_.settings;
  s.unscaledTime = true;
  s.size = {24, 24};
  s.speed = {120, 120};
}

void UIParticles::describe(Fields& f) {
  Graphic::describe(f);
  emitter_.settings.describe(f);
  f("sprite", sprite);
  f("texture", texture);
  f("stopAction", stopAction);
  f.method("Play", [this] { play(); });
  f.method("Stop", [this] { stop(); });
  f.method("Clear", [this] { clear(); });
}

void UIParticles::awake() {
  // A misspelt action fails here; lateUpdate() compares the text and would quietly do nothing.
  if (stopAction != "none" && stopAction != "disable" && stopAction != "destroy") {
    throw ScriptError("stopAction \"" + stopAction + "\" is none of none, disable, destroy");
  }
  if (!texture.texture) drawn_ = makeParticleTexture(sprite);
  emitter_.prepare();
}

void UIParticles::onEnable() {
  if (emitter_.settings.playOnAwake) play();
}

void UIParticles::onDisable() {
  emitter_.stop(true);
}

void UIParticles::play() {
  emitter_.play();
}

void UIParticles::stop(bool clearParticles) {
  emitter_.stop(clearParticles);
}

void UIParticles::emit(int count) {
  emitter_.emit(count, placement());
}

Mat4 UIParticles::canvasWorld() const {
  Canvas* canvas = object().getComponentInParent<Canvas>();
  // Without a canvas the identity makes placement() the plain world matrix.
  return canvas ? canvas->transform().localToWorld() : Mat4(1);
}

Mat4 UIParticles::placement() const {
  // Takes the canvas's own matrix out again: in a canvas scaled by 2 at the origin, an element 200
  // pixels along is placed at 100 units.
  return glm::inverse(canvasWorld()) * transform().localToWorld();
}

void UIParticles::lateUpdate() {
  if (!emitter_.isAlive()) return;
  const FrameTime& t = frameTime();
  float dt = float(emitter_.settings.unscaledTime ? t.unscaledDelta : t.delta);
  // A true result from simulate() is taken as the end of the effect. With no time passed the step
  // is skipped, so a pause cannot trigger stopAction.
  if (dt <= 0 || !emitter_.simulate(dt, placement())) return;
  if (stopAction == "disable") {
    object().setActive(false);
  } else if (stopAction == "destroy") {
    destroy(&object());
  }
}

void UIParticles::build(WidgetDrawList& out, const DrawContext& ctx) {
  if (emitter_.particles().empty()) return;
  // Local particles go through this element's matrix, world ones through the canvas's.
  const Mat4 toScreen = emitter_.worldSpace() ? canvasWorld() : ctx.world;
  const std::shared_ptr<Texture>& picture = texture.texture ? texture.texture : drawn_;
  const Color tint = drawColor();
  static constexpr Vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const Particle& p : emitter_.particles()) {
    ParticleLook l = emitter_.look(p);
    float alpha = l.color.a * tint.a * ctx.alpha;
    if (l.size <= 0 || alpha <= 0) continue;
    WidgetQuad q;
    // The corners lie at plus and minus 1, so half the size gives the full side: size 20 unturned
    // reaches 10 each way. After a quarter turn, corner (1, -1) lands at (10, 10).
    float cs = std::cos(l.rotation) * l.size * 0.5f, sn = std::sin(l.rotation) * l.size * 0.5f;
    for (int k = 0; k < 4; ++k) {
      Vec2 o = kCorners[k];
      Vec2 local = Vec2(l.position) + Vec2(o.x * cs - o.y * sn, o.x * sn + o.y * cs);
      q.corners[k] = Vec2(toScreen * Vec4(local, 0, 1));
    }
    // Alpha already holds the particle, the tint and the groups above: 0.5 * 0.8 * 0.5 gives 0.2.
    q.color = Color(l.color.r * tint.r, l.color.g * tint.g, l.color.b * tint.b, alpha);
    q.texture = picture;
    q.clip = ctx.clip;
    out.quads.push_back(std::move(q));
  }
}

}  // namespace hf
