// World sprites: the picture drawn the right way round, sized, pivoted, cut out, billboarded.
#include "render/sprite_renderer.h"
#include "sprite_renderer_fixture.h"

namespace hf::test {
namespace {

class SpriteRendererTest : public ScenePictureTest {
 protected:
  Object* sprite(const std::string& fields) {
    return make(R"({ "name": "Poster", "components": [ { "type": "SpriteRenderer",
      "lit": false, )" +
                fields + " } ] }");
  }
};

// Four quarters: red top left, green top right, blue bottom left, white bottom right; a square
// hole in the middle for the cutout.
const char* const kQuarters = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">
  <rect x="0" y="0" width="32" height="16" fill="#ff0000"/>
  <rect x="32" y="0" width="32" height="16" fill="#00ff00"/>
  <rect x="0" y="16" width="32" height="16" fill="#0000ff"/>
  <rect x="32" y="16" width="32" height="16" fill="#ffffff"/>
</svg>)";

const char* const kRing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
  <circle cx="16" cy="16" r="12" fill="none" stroke="#ffcc00" stroke-width="6"/>
</svg>)";

::testing::AssertionResult near(Vec3 a, Vec3 b) {
  if (glm::length(a - b) < 0.25f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ") is not ("
                                       << b.r << ", " << b.g << ", " << b.b << ")";
}

TEST_F(SpriteRendererTest, DrawsItsPictureTheRightWayRoundAtItsSizeAndPivot) {
  write("Image/quarters.svg", kQuarters);
  // Height 2 with the picture's 2:1 aspect: 4 by 2, its bottom left corner at the origin.
  Object* o = sprite(R"("sprite": "Image/quarters", "size": [0, 2], "pivot": [0.5, 0.5])");
  Image p = frame();
  keep(p, "sprite-quarters");
  const Vec3 red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
  EXPECT_TRUE(near(at(p, {-1, 0.5f}), red * 0.9f));
  EXPECT_TRUE(near(at(p, {1, 0.5f}), green * 0.9f));
  EXPECT_TRUE(near(at(p, {-1, -0.5f}), blue * 0.9f));
  EXPECT_GT(at(p, {1, -0.5f}).b, 0.8f);
  EXPECT_EQ(o->getComponent<SpriteRenderer>()->quadSize(), Vec2(4, 2));

  auto* s = o->getComponent<SpriteRenderer>();
  s->pivot = {0, 0};
  p = frame();
  EXPECT_TRUE(near(at(p, {0.5f, 1.5f}), red * 0.9f)) << "pivot at the bottom left";
  EXPECT_TRUE(near(at(p, {-0.5f, 0.5f}), Vec3(at(p, {-1.9f, -1.9f})))) << "nothing left of it";
}

TEST_F(SpriteRendererTest, CutoutDropsClearTexelsAndBillboardsFaceTheCamera) {
  write("Image/ring.svg", kRing);
  Object* o = sprite(R"("sprite": "Image/ring", "size": [2, 2], "blend": "cutout",
                               "resolution": 128)");
  Image p = frame();
  keep(p, "sprite-ring");
  Vec3 back = at(p, {-1.9f, -1.9f});
  EXPECT_GT(at(p, {0.75f, 0}).r, 0.8f) << "the ring";
  EXPECT_TRUE(near(at(p, {0, 0}), back)) << "its clear middle shows what is behind";

  // Turned away, a flat sprite is seen from behind and culled; a billboard still faces us.
  o->transform().setEulerAngles({0, 180, 0});
  EXPECT_TRUE(near(at(frame(), {0.75f, 0}), back));
  o->getComponent<SpriteRenderer>()->billboard = true;
  EXPECT_GT(at(frame(), {0.75f, 0}).r, 0.8f);
  o->setActive(false);
  EXPECT_TRUE(near(at(frame(), {0.75f, 0}), back)) << "hidden with its object";
}

}  // namespace
}  // namespace hf::test
