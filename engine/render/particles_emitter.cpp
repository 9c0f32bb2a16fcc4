/*
 * Simulates particles: their birth over a cycle, motion, ageing and look. play() seeds the random
 * numbers and resets the cycle clock. simulate() then moves the living, drops the dead and lets
 * emitOver() find which bursts and rate particles fall due; spawn() creates each with the age it
 * has reached by the step's end. prepare() caches the settings' names and curves, and play(),
 * emit() and simulate() call it if it has not run. Particles draw from one random sequence, so the
 * order and number of draws decide the result.
 */
#include "render/particles_emitter.h"

#include <algorithm>
#include <cmath>

#include "core/error.h"

namespace hf {
namespace {

enum ShapeKind { point, sphere, cone, box };

int shapeKind(const std::string& name) {
  if (name == "point") return point;
  if (name == "sphere") return sphere;
  if (name == "cone") return cone;
  if (name == "box") return box;
  throw ScriptError("particle shape \"" + name + "\" is none of point, sphere, cone, box");
}

Curve readCurve(const nlohmann::ordered_json& data) {
  return data.is_null() ? Curve() : Curve::fromJson(data);
}

// The ends may come in either order. Equal ends draw no random number, so widening a fixed range
// shifts the draws that follow.
float between(Random& r, Vec2 range) {
  return range.x == range.y ? range.x
                            : r.range(std::min(range.x, range.y), std::max(range.x, range.y));
}

// Even over the sphere, because equal slices of z cover equal areas. The max() keeps rounding from
// putting a negative number under the root.
Vec3 anyDirection(Random& r) {
  float z = r.range(-1.0f, 1.0f), phi = r.range(0.0f, 2 * kPi);
  float s = std::sqrt(std::max(0.0f, 1 - z * z));
  return {s * std::cos(phi), s * std::sin(phi), z};
}

// A gradient through the colours, read at t in 0..1.
Color along(const std::vector<Color>& colors, float t) {
  if (colors.empty()) return {};
  if (colors.size() == 1) return colors[0];
  // Three colours at t = 0.75 give x = 1.5, halfway between the second and third. At t = 1, x is 2
  // and the cap on i keeps i + 1 inside the list.
  float x = std::clamp(t, 0.0f, 1.0f) * float(colors.size() - 1);
  std::size_t i = std::min(std::size_t(x), colors.size() - 2);
  return lerp(colors[i], colors[i + 1], x - float(i));
}

Color gradient(const std::vector<ColorKey>& keys, float t) {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
      return lerp(keys[i - 1].color, keys[i].color, f);
    }
  }
  return keys.back().color;
}

}  // namespace

void EmitterShape::describe(Fields& f) {
  f("kind", kind);
  f("radius", radius);
  f("angle", angle);
  f("size", size);
  f("shell", shell);
  f("position", position);
  f("rotation", rotation);
  f("randomDirection", randomDirection);
}

void EmitterBurst::describe(Fields& f) {
  f("time", time);
  f("count", count);
  f("cycles", cycles);
  f("interval", interval);
}

void ColorKey::describe(Fields& f) {
  f("time", time);
  f("color", color);
}

void ParticleSettings::describe(Fields& f) {
  f("duration", duration);
  f("loop", loop);
  f("startDelay", startDelay);
  f("playOnAwake", playOnAwake);
  f("lifetime", lifetime);
  f("speed", speed);
  f("size", size);
  f("rotation", rotation);
  f("spin", spin);
  f("startColors", startColors);
  f("gravity", gravity);
  f("drag", drag);
  f("rate", rate);
  f("bursts", bursts);
  f("maxParticles", maxParticles);
  f("shape", shape);
  f("sizeOverLife", sizeOverLife);
  f("alphaOverLife", alphaOverLife);
  f("colorOverLife", colorOverLife);
  f("space", space);
  f("seed", seed);
  f("unscaledTime", unscaledTime);
}

void ParticleEmitter::prepare() {
  prepared_ = true;
  shapeKind_ = shapeKind(settings.shape.kind);
  if (settings.space != "local" && settings.space != "world") {
    throw ScriptError("particle space \"" + settings.space + "\" is neither local nor world");
  }
  worldSpace_ = settings.space == "world";
  sizeCurve_ = readCurve(settings.sizeOverLife);
  alphaCurve_ = readCurve(settings.alphaOverLife);
  // In time order; keys at one time keep their order (a jump).
  auto& keys = settings.colorOverLife;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    for (std::size_t j = i; j > 0 && keys[j].time < keys[j - 1].time; --j)
      std::swap(keys[j], keys[j - 1]);
  }
}

void ParticleEmitter::play() {
  if (playing_) return;
  if (!prepared_) prepare();
  // The low bit keeps a drawn seed from being 0, which means none chosen yet. Later plays use the
  // same seed.
  if (!seed_) seed_ = settings.seed ? settings.seed : (random().next() | 1);
  random_.reseed(seed_);
  playing_ = emitting_ = true;
  time_ = 0;
  cycleTime_ = -std::max(settings.startDelay, 0.0f);
  rateCarry_ = 0;
  burstsFired_.assign(settings.bursts.size(), 0);
}

void ParticleEmitter::stop(bool clearParticles) {
  playing_ = emitting_ = false;
  if (clearParticles) clear();
}

// Leaves rateCarry_ alone, so the fraction owed passes into the next cycle.
void ParticleEmitter::restartCycle() {
  burstsFired_.assign(settings.bursts.size(), 0);
}

void ParticleEmitter::spawn(float age, const Mat4& emitterToWorld) {
  // At the cap the particle is lost, not postponed: the burst or rate still counts it as emitted.
  if (int(particles_.size()) >= std::max(settings.maxParticles, 0)) return;
  const EmitterShape& s = settings.shape;
  Random& r = random_;
  Vec3 at{0}, toward{0, 1, 0};
  switch (shapeKind_) {
    case point:
      toward = anyDirection(r);
      break;
    case sphere: {
      toward = anyDirection(r);
      // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius, within
      // which an eighth of the volume lies.
      float reach = s.shell ? s.radius : s.radius * std::cbrt(r.range(0.0f, 1.0f));
      at = toward * reach;
      break;
    }
    case cone: {
      float phi = r.range(0.0f, 2 * kPi);
      float angle = glm::radians(std::clamp(s.angle, 0.0f, 180.0f));
      float tilt;
      if (s.radius > 0) {
        // Across the base, the farther out a particle starts the more it leans out.
        float f = s.shell ? 1 : std::sqrt(r.range(0.0f, 1.0f));
        at = Vec3(std::cos(phi), 0, std::sin(phi)) * (f * s.radius);
        tilt = f * angle;
      } else {
        // Even over the cap of directions.
        tilt = std::acos(1 - r.range(0.0f, 1.0f) * (1 - std::cos(angle)));
      }
      toward = {std::sin(tilt) * std::cos(phi), std::cos(tilt), std::sin(tilt) * std::sin(phi)};
      break;
    }
    case box: {
      Vec3 u{r.range(-0.5f, 0.5f), r.range(-0.5f, 0.5f), r.range(-0.5f, 0.5f)};
      if (s.shell) {
        int axis = r.range(0, 3);
        u[axis] = r.range(0, 2) ? 0.5f : -0.5f;
      }
      at = u * s.size;
      break;
    }
  }
  if (s.randomDirection > 0) {
    Vec3 mixed = glm::mix(toward, anyDirection(r), std::clamp(s.randomDirection, 0.0f, 1.0f));
    // Opposite directions mixed in equal parts cancel out and cannot be normalised, so a new one
    // is drawn.
    toward = glm::length(mixed) > 1e-4f ? glm::normalize(mixed) : anyDirection(r);
  }
  Mat4 place = compose(s.position, eulerToQuat(s.rotation), Vec3(1));
  if (worldSpace_) place = emitterToWorld * place;
  Vec3 direction = Mat3(place) * toward;
  // Takes the emitter's scale out of the direction, so a world-space effect keeps its speed in
  // world units.
  if (glm::length(direction) > 1e-6f) direction = glm::normalize(direction);

  Particle p;
  p.position = Vec3(place * Vec4(at, 1));
  p.velocity = direction * between(r, settings.speed);
  // Kept above 0 because look() divides by it.
  p.lifetime = std::max(between(r, settings.lifetime), 1e-3f);
  p.size = between(r, settings.size);
  p.rotation = glm::radians(between(r, settings.rotation));
  p.spin = glm::radians(between(r, settings.spin));
  p.color = along(settings.startColors, r.range(0.0f, 1.0f));
  // Spawned part-way through the step: it has already flown for `age`.
  p.age = age;
  p.position += p.velocity * age;
  p.rotation += p.spin * age;
  if (p.age < p.lifetime) particles_.push_back(p);
}

void ParticleEmitter::emit(int count, const Mat4& emitterToWorld) {
  if (!prepared_) prepare();
  if (!seed_) {
    seed_ = settings.seed ? settings.seed : (random().next() | 1);
    random_.reseed(seed_);
  }
  for (int i = 0; i < count; ++i)
    spawn(0, emitterToWorld);
}

// Emission due between two times of the cycle; stepEnd (same clock) is where the step ends.
void ParticleEmitter::emitOver(float from, float to, float stepEnd, const Mat4& m) {
  from = std::max(from, 0.0f);
  if (to < from) return;
  for (std::size_t b = 0; b < settings.bursts.size(); ++b) {
    const EmitterBurst& burst = settings.bursts[b];
    int& fired = burstsFired_[b];
    while (burst.cycles <= 0 || fired < burst.cycles) {
      // The time follows from the count fired, so a long step catches up on several. Time 0,
      // interval 0.1, cycles 0 and duration 0.25 give 0, 0.1 and 0.2. The floor on interval makes
      // an unlimited burst reach the duration and stop.
      float at = burst.time + float(fired) * std::max(burst.interval, 1e-3f);
      if (at > to || at >= std::max(settings.duration, 1e-3f)) break;
      ++fired;
      for (int i = 0; i < burst.count; ++i)
        spawn(std::max(stepEnd - at, 0.0f), m);
    }
  }
  if (settings.rate > 0) {
    // Rate 10, carry 0.5 and a step from 0 to 0.2 owe 2.5: two are born, at 0.05 and 0.15, and 0.5
    // is carried on.
    float owed = rateCarry_ + settings.rate * (to - from);
    int n = int(owed);
    for (int k = 1; k <= n; ++k) {
      float at = from + (float(k) - rateCarry_) / settings.rate;
      spawn(std::max(stepEnd - at, 0.0f), m);
    }
    rateCarry_ = owed - float(n);
  }
}

bool ParticleEmitter::simulate(float dt, const Mat4& emitterToWorld) {
  if (!prepared_) prepare();
  dt = std::max(dt, 0.0f);
  Vec3 gravity = settings.gravity;
  // Local particles are drawn through the emitter's matrix, so gravity goes through its inverse:
  // at scale 2 it is halved here and shows at full strength. A flattened matrix has no inverse and
  // leaves gravity as given.
  if (!worldSpace_ && gravity != Vec3(0)) {
    Mat3 axes(emitterToWorld);
    if (std::abs(glm::determinant(axes)) > 1e-12f) gravity = glm::inverse(axes) * gravity;
  }
  const float damping = std::exp(-std::max(settings.drag, 0.0f) * dt);
  // Runs before emission, because spawn() already gives newcomers their flight within this step
  // and they must not get dt as well.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + gravity * dt) * damping;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  const float duration = std::max(settings.duration, 1e-3f);
  if (emitting_) {
    float t0 = cycleTime_, t1 = cycleTime_ + dt;
    // One pass per cycle touched. Duration 1, cycleTime_ 0.9 and dt 0.3 emit over 0.9 to 1 with
    // the step's end at 1.2, then over 0 to 0.2 of the next cycle.
    for (;;) {
      emitOver(t0, std::min(t1, duration), t1, emitterToWorld);
      if (t1 < duration) {
        cycleTime_ = t1;
        break;
      }
      if (!settings.loop) {
        emitting_ = false;
        cycleTime_ = duration;
        break;
      }
      t1 -= duration;
      t0 = 0;
      restartCycle();
    }
  }
  time_ += dt;
  // Clearing playing_ makes this true once per play. A looping effect keeps emitting_ set and a
  // stopped one has playing_ false, so neither ends here.
  if (playing_ && !emitting_ && particles_.empty()) {
    playing_ = false;
    return true;
  }
  return false;
}

ParticleLook ParticleEmitter::look(const Particle& p) const {
  float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  ParticleLook l;
  l.position = p.position;
  l.size = p.size * (sizeCurve_.empty() ? 1 : sizeCurve_(t));
  l.rotation = p.rotation;
  Color c = gradient(settings.colorOverLife, t);
  l.color = Color(p.color.r * c.r, p.color.g * c.g, p.color.b * c.b, p.color.a * c.a);
  if (!alphaCurve_.empty()) l.color.a *= std::max(alphaCurve_(t), 0.0f);
  return l;
}

}  // namespace hf
