// Particle effects in the 3D view: bursts live their lifetime, seeds repeat, blending sorts.
#include "render/particles.h"
#include "render/renderer.h"
#include "sprite_renderer_fixture.h"

namespace hf::test {
namespace {

using ParticlesTest = ScenePictureTest;

// A warm burst of sparkles at the origin, as a pickup shows it.
std::string burst(int seed, const std::string& extra = "") {
  // The extra text is pasted straight after the seed's number, so it must start with a comma to
  // keep the JSON valid. With a rate of 0, the burst's 36 particles are all there are.
  return R"({ "name": "Burst", "components": [ { "type": "ParticleSystem",
    "loop": false, "duration": 0.2, "rate": 0, "bursts": [ { "time": 0, "count": 36 } ],
    "lifetime": [0.5, 0.8], "speed": [0.6, 1.8], "size": [0.25, 0.6], "spin": [-90, 90],
    "startColors": ["#fff1c8", "#ffb347"], "gravity": [0, -1.5, 0], "drag": 1.5,
    "shape": { "kind": "sphere", "radius": 0.15 }, "sprite": "sparkle", "intensity": 1.6,
    "sizeOverLife": [[0, 0.6], [0.2, 1], [1, 0]], "alphaOverLife": [[0, 1], [0.7, 1], [1, 0]],
    "seed": )" +
         std::to_string(seed) + extra + " } ] }";
}

TEST_F(ParticlesTest, BurstShowsForItsLifetimeThenTheViewIsKeptAgain) {
  Object* o = make(burst(11));
  auto* ps = o->getComponent<ParticleSystem>();
  Image first = frame();
  EXPECT_EQ(ps->particleCount(), 36);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_GT(lit(first, {-1, -1}, {1, 1}), 200) << "the burst is on screen";
  EXPECT_EQ(lit(first, {-2, -2}, {-1.7f, -1.7f}), 0) << "and only near its origin";
  // A frame is 1/60 s, so the middle picture, the 14th, comes at about 0.23 s, inside the shortest
  // lifetime of 0.5 s.
  for (int i = 0; i < 12; ++i)
    frame();
  Image middle = frame();
  keep(middle, "particles-burst");
  EXPECT_TRUE(system().renderer()->stats().viewDrawn) << "alive particles redraw the view";
  EXPECT_GT(lit(middle, {-2, -2}, {2, 2}), 200);

  // Brings the total to 54 frames, or 0.9 s, past the longest lifetime of 0.8 s. The spare frames
  // let the emptied view be drawn, so the next one has nothing new to show.
  for (int i = 0; i < 40; ++i)
    frame();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying()) << "a burst that is over has stopped";
  Image after = frame();
  EXPECT_EQ(lit(after, {-2, -2}, {2, 2}), 0) << "gone after its lifetime";
  EXPECT_FALSE(system().renderer()->stats().viewDrawn) << "nothing lives: the view is kept";

  // Played again, it shows the same burst; hiding its object takes it away at once.
  ps->play();
  frame();
  EXPECT_EQ(ps->particleCount(), 36);
  o->setActive(false);
  EXPECT_EQ(lit(frame(), {-2, -2}, {2, 2}), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSamePicture) {
  // Each run takes its picture after the same ten frames, so only the seed differs. The object is
  // destroyed afterwards to keep its particles out of the next run.
  auto run = [&](int seed) {
    Object* o = make(burst(seed));
    for (int i = 0; i < 9; ++i)
      frame();
    Image p = frame();
    destroy(o);
    frame();
    return p;
  };
  Image a = run(5), b = run(5), c = run(6);
  EXPECT_EQ(a.rgba, b.rgba);
  EXPECT_NE(a.rgba, c.rgba);
}

TEST_F(ParticlesTest, ALoopEmitsByRateAndStopLetsParticlesPlayOut) {
  Object* o = make(R"({ "name": "Fountain", "components": [ { "type": "ParticleSystem",
    "rate": 30, "lifetime": [1, 1], "speed": [1, 1], "seed": 3,
    "shape": { "kind": "cone", "angle": 10 } } ] })");
  auto* ps = o->getComponent<ParticleSystem>();
  for (int i = 0; i < 30; ++i)
    frame();
  EXPECT_NEAR(ps->particleCount(), 15, 1) << "30 a second for half a second";
  for (int i = 0; i < 60; ++i)
    frame();
  // After 1.5 s, longer than the 1 s lifetime, the count has settled at rate times lifetime, 30 x
  // 1.
  EXPECT_NEAR(ps->particleCount(), 30, 1) << "as many die as are born";
  for (const Particle& p : ps->emitter().particles()) {
    // At speed 1 and at most 10 degrees off vertical, the upward part is at least cos 10, about
    // 0.985.
    ASSERT_GT(p.velocity.y, 0.98f) << "the cone opens upward";
  }
  ps->stop();
  EXPECT_FALSE(ps->isPlaying());
  frame();
  EXPECT_GT(ps->particleCount(), 20) << "stopping lets the particles play out";
  // With the frame above this makes 62, just over the 1 s lifetime, so even the last particle born
  // is gone.
  for (int i = 0; i < 61; ++i)
    frame();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticlesTest, AlphaBlendedQuadsAreDrawnBackToFront) {
  // Two opaque-looking quads overlap: the nearer (green) must cover the farther (red) whichever
  // comes first in the set.
  for (bool nearFirst : {false, true}) {
    SpriteSet set;
    set.material.unlit = true;
    set.material.blend = BlendMode::transparent;
    set.billboard = true;
    set.sortQuads = true;
    auto quad = [&](float z, Color c) {
      const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      // The four vertices share one centre and differ in their offsets, which span one unit; the
      // same corner, mapped from -1..1 to 0..1, gives the texture coordinate.
      for (const Vec2& o : corners)
        set.vertices.push_back({{0, 0, z}, o * 0.5f, (o + 1.0f) * 0.5f, c});
    };
    if (nearFirst) quad(-1, Color(0, 1, 0, 0.9f));
    quad(1, Color(1, 0, 0, 0.9f));
    if (!nearFirst) quad(-1, Color(0, 1, 0, 0.9f));
    RenderId id = system().world().addSprites(set);
    Vec3 c = at(frame(), {0, 0});
    // In the right order green weighs 0.9 and the red behind it 0.1; the wrong order swaps the
    // two.
    EXPECT_GT(c.g, 0.6f) << "near first: " << nearFirst;
    EXPECT_LT(c.r, 0.5f) << "near first: " << nearFirst;
    // Left in the world, this pass's quads would be drawn along with the next pass's and blur its
    // result.
    system().world().removeSprites(id);
  }
}

}  // namespace
}  // namespace hf::test
