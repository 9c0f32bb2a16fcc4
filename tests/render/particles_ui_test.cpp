// Interface particles: drawn through the widgets' draw list in canvas units, in local or world
// space.
#include "device/input.h"
#include "sprite_renderer_fixture.h"
#include "widgets/rect_transform.h"
#include "widgets/ui_particles.h"
#include "widgets/widget_system.h"

namespace hf::test {
namespace {

class UIParticlesTest : public ScenePictureTest {
 protected:
  void SetUp() override {
    ScenePictureTest::SetUp();
    // Two canvas units a pixel: the effect's numbers are design pixels of a larger screen.
    input().setScreenSize(Vec2(kSize));
    WidgetSystem::of(*runtime).setScreenSize(Vec2(kSize));
  }
  // A canvas with one element at its centre holding the effect.
  UIParticles* effect(const std::string& fields) {
    Object* canvas = make(R"({ "name": "Canvas", "components": [ { "type": "Canvas",
      "scaleMode": 0, "scaleFactor": 0.5 } ], "children": [ { "name": "Burst", "components": [
      { "type": "RectTransform", "sizeDelta": [10, 10] },
      { "type": "UIParticles", "seed": 9, )" +
                          fields + " } ] } ] }");
    return canvas->find("Burst")->getComponent<UIParticles>();
  }
  // The middle of the effect's quads on the screen, pixels.
  Vec2 middle() {
    const WidgetDrawList& list = WidgetSystem::of(*runtime).drawList();
    Vec2 sum(0);
    for (const WidgetQuad& q : list.quads)
      sum += (q.corners[0] + q.corners[2]) * 0.5f;
    return list.quads.empty() ? Vec2(-1) : sum / float(list.quads.size());
  }
};

const char* const kClearBurst = R"("loop": false, "duration": 0.1, "rate": 0,
  "bursts": [ { "time": 0, "count": 40 } ], "lifetime": [0.4, 0.6], "speed": [60, 160],
  "size": [24, 48], "drag": 2, "sprite": "star", "startColors": ["#fff3c4", "#f2b84b"],
  "shape": { "kind": "point" }, "sizeOverLife": [[0, 1], [1, 0.3]])";

TEST_F(UIParticlesTest, ABurstDrawsAroundItsElementAndEnds) {
  UIParticles* burst = effect(kClearBurst);
  Image p = frame();
  keep(p, "ui-particles-burst");
  EXPECT_EQ(burst->particleCount(), 40);
  EXPECT_EQ(WidgetSystem::of(*runtime).drawList().quads.size(), 40u);
  Vec3 centre = rgb(p, kSize / 2, kSize / 2);
  EXPECT_GT(centre.r, 0.6f) << "warm light where the burst starts";
  EXPECT_GT(centre.r, centre.b + 0.1f);
  EXPECT_LT(brightness(p, 2, 2), 0.2f) << "the corners stay dark";
  for (int i = 0; i < 12; ++i)
    frame();
  keep(frame(), "ui-particles-flying");
  for (int i = 0; i < 28; ++i)
    frame();
  EXPECT_FALSE(burst->isAlive());
  EXPECT_TRUE(WidgetSystem::of(*runtime).drawList().quads.empty());
  EXPECT_LT(brightness(frame(), kSize / 2, kSize / 2), 0.2f);
}

TEST_F(UIParticlesTest, LocalParticlesFollowTheirElementWorldOnesStay) {
  for (const char* space : {"local", "world"}) {
    UIParticles* sparkle = effect(std::string(R"("rate": 0, "bursts": [ { "count": 20 } ],
      "lifetime": [5, 5], "speed": [0, 0], "space": ")") +
                                  space + "\"");
    frame();
    EXPECT_NEAR(middle().x, kSize / 2, 0.5f) << space;
    // Sixty canvas units right: thirty pixels.
    sparkle->getComponent<RectTransform>()->anchoredPosition = {60, 0};
    frame();
    float expected = std::string(space) == "local" ? kSize / 2 + 30 : kSize / 2;
    EXPECT_NEAR(middle().x, expected, 0.5f) << space;
    destroy(sparkle->object().parent());
    frame();
  }
}

}  // namespace
}  // namespace hf::test
