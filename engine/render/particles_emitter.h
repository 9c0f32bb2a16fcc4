#pragma once
// The simulation of a particle effect, shared by the scene's ParticleSystem and the interface's
// UIParticles. It knows nothing of drawing: it spawns particles from a shape, moves them and says
// how each one looks at its age. Deterministic: the same settings, seed and steps give the same
// particles.
//
// Units are the effect's space: world units (scene) or canvas units (interface), per second.
// Directions: a point sends particles every way, a sphere outward, a cone within `angle` of the
// shape's up (+y), a box along its up. randomDirection blends any of these toward every way.
#include <cstdint>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/math.h"
#include "motion/curve.h"
#include "scene/fields.h"

namespace hf {

struct EmitterShape {
  std::string kind = "point";  // "point", "sphere", "cone", "box"
  float radius = 0;            // sphere and cone (the cone's base)
  float angle = 25;            // cone: degrees from its axis
  Vec3 size{1};                // box
  bool shell = false;          // sphere and box: from the surface only
  Vec3 position{0};            // the shape in the effect's own space
  Vec3 rotation{0};            // Euler degrees
  float randomDirection = 0;   // 0..1
  void describe(Fields& f);
};

struct EmitterBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;
  int cycles = 1;  // how often it repeats, `interval` apart; 0 repeats to the cycle's end
  float interval = 0.1f;
  void describe(Fields& f);
};

struct ColorKey {
  float time = 0;  // 0..1 of a particle's life
  Color color;
  void describe(Fields& f);
};

struct ParticleSettings {
  float duration = 1;  // seconds of one cycle of emission
  bool loop = true;    // cycles again; otherwise the effect ends when its last particle dies
  float startDelay = 0;
  bool playOnAwake = true;
  Vec2 lifetime{1, 1};  // seconds, a random value between the two
  Vec2 speed{1, 1};
  Vec2 size{0.2f, 0.2f};                              // across
  Vec2 rotation{0, 0};                                // degrees
  Vec2 spin{0, 0};                                    // degrees per second
  std::vector<Color> startColors{Color(1, 1, 1, 1)};  // a random point along them as a gradient
  Vec3 gravity{0};                                    // acceleration in the simulation space
  float drag = 0;                                     // per second: speed falls by exp(-drag * t)
  float rate = 10;                                    // particles per second while emitting
  std::vector<EmitterBurst> bursts;
  int maxParticles = 500;
  EmitterShape shape;
  // Over each particle's life (time 0..1): size and alpha as multipliers, colour as a gradient
  // multiplied in. Empty: 1 throughout.
  nlohmann::ordered_json sizeOverLife;
  nlohmann::ordered_json alphaOverLife;
  std::vector<ColorKey> colorOverLife;
  std::string space = "local";  // "local": particles move with the effect; "world": left behind
  std::uint64_t seed = 0;       // 0: one taken from the game's random numbers
  bool unscaledTime = false;    // runs on while the game's time is paused

  void describe(Fields& f);
};

struct Particle {
  Vec3 position{0}, velocity{0};
  float age = 0, lifetime = 1;
  float size = 1;
  float rotation = 0, spin = 0;  // radians, radians per second
  Color color;
};

// A particle as it shows now.
struct ParticleLook {
  Vec3 position{0};
  float size = 0;
  float rotation = 0;  // radians, counter-clockwise as seen
  Color color;
};

class ParticleEmitter {
 public:
  ParticleSettings settings;

  // Reads the curves and checks the names in the settings; raises ScriptError naming the fault.
  // Call after changing the settings' curves, shape kind or space.
  void prepare();

  // Starts from the beginning (reseeded, so every play looks the same) unless already playing.
  void play();
  // Stops emitting; the particles alive play out, unless clear.
  void stop(bool clear = false);
  void clear() { particles_.clear(); }
  // Playing: started and not stopped, and a finite effect not yet over.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Playing or with particles left.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }
  // Seconds since play().
  float time() const { return time_; }
  bool worldSpace() const { return worldSpace_; }

  // emitterToWorld is where the emitter is: its world matrix in the scene, its placement in the
  // canvas in the interface. A world-space effect spawns there; a local one only turns gravity
  // into its own space with it. Particles are in the simulation space: the emitter's own in local
  // space (draw them through emitterToWorld), the world's in world space.

  // Spawns particles at once.
  void emit(int count, const Mat4& emitterToWorld = Mat4(1));
  // Advances dt seconds. True when a finite effect ended in this step.
  bool simulate(float dt, const Mat4& emitterToWorld = Mat4(1));

  const std::vector<Particle>& particles() const { return particles_; }
  ParticleLook look(const Particle& p) const;

 private:
  void spawn(float age, const Mat4& emitterToWorld);
  void emitOver(float from, float to, float stepEnd, const Mat4& emitterToWorld);
  void restartCycle();

  std::vector<Particle> particles_;
  Random random_;
  Curve sizeCurve_, alphaCurve_;
  bool worldSpace_ = false;
  int shapeKind_ = 0;
  bool prepared_ = false;
  bool playing_ = false, emitting_ = false;
  float time_ = 0;       // since play
  float cycleTime_ = 0;  // since the cycle began (negative during the start delay)
  float rateCarry_ = 0;  // fraction of a particle owed by the rate
  std::vector<int> burstsFired_;
  std::uint64_t seed_ = 0;
};

}  // namespace hf
