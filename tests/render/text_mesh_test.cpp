// 3D text: glyphs drawn where the layout puts them, aligned around the object, crisp.
#include "render/text_mesh.h"
#include "sprite_renderer_fixture.h"

namespace hf::test {
namespace {

using TextMeshTest = ScenePictureTest;

struct Ink {
  Vec2 min{1e9f}, max{-1e9f};
  int pixels = 0;
  float brightest = 0;
};

// Where the picture differs from the background, in world units of the z = 0 plane.
Ink inkOf(const Image& p, const CameraDesc& camera) {
  Ink ink;
  float back = brightness(p, 0, 0);
  Vec2 screen(float(p.width), float(p.height));
  Vec3 origin = worldToScreen(camera, Vec3(0), screen);
  Vec3 unit = worldToScreen(camera, Vec3(1, 1, 0), screen) - origin;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      float b = brightness(p, x, y);
      if (b < back + 0.1f) continue;
      Vec2 w((float(x) + 0.5f - origin.x) / unit.x, (float(y) + 0.5f - origin.y) / unit.y);
      ink.min = glm::min(ink.min, w);
      ink.max = glm::max(ink.max, w);
      ++ink.pixels;
      ink.brightest = std::max(ink.brightest, b);
    }
  }
  return ink;
}

TEST_F(TextMeshTest, GlyphsLandInsideTheirBoxAlignedAroundTheObject) {
  struct Case {
    int align;
    const char* name;
  } cases[] = {{0, "left"}, {1, "center"}, {2, "right"}};
  const float texel = 2 * kHalfHeight / kSize;
  for (const Case& c : cases) {
    Object* o = make(R"({ "name": "Label", "components": [ { "type": "TextMesh",
      "text": "HALF", "fontSize": 0.8, "color": "#ffffff", "verticalAlign": 1, "align": )" +
                     std::to_string(c.align) + " } ] }");
    Image p = frame();
    keep(p, std::string("text-mesh-") + c.name);
    const TextLayout& layout = o->getComponent<TextMesh>()->layout();
    ASSERT_EQ(layout.quads.size(), 4u) << c.name;
    Ink ink = inkOf(p, camera->desc());
    ASSERT_GT(ink.pixels, 300) << c.name;
    // Every inked pixel lies within the glyphs' quads, a texel of filtering aside.
    Vec2 lo(1e9f), hi(-1e9f);
    for (const TextQuad& q : layout.quads)
      lo = glm::min(lo, q.min), hi = glm::max(hi, q.max);
    EXPECT_GE(ink.min.x, lo.x - texel) << c.name;
    EXPECT_LE(ink.max.x, hi.x + texel) << c.name;
    EXPECT_GE(ink.min.y, lo.y - texel) << c.name;
    EXPECT_LE(ink.max.y, hi.y + texel) << c.name;
    // Capitals of 0.8 units stand about 0.57 units tall, centred on the origin vertically.
    EXPECT_NEAR(ink.max.y - ink.min.y, 0.57f, 0.06f) << c.name;
    EXPECT_NEAR(ink.max.y + ink.min.y, 0, 0.25f) << c.name;
    if (c.align == 0) EXPECT_NEAR(ink.min.x, 0.05f, 0.08f) << "starts at the origin";
    if (c.align == 1) EXPECT_NEAR(ink.min.x + ink.max.x, 0, 0.08f) << "centred";
    if (c.align == 2) EXPECT_NEAR(ink.max.x, -0.02f, 0.08f) << "ends at the origin";
    // The tone map takes white to about 0.9; a smeared glyph would not get there.
    EXPECT_GT(ink.brightest, 0.85f) << c.name << ": strokes reach full white";
    destroy(o);
    frame();
  }
}

TEST_F(TextMeshTest, FollowsActiveStateAndSetTextAndShowsOnlyFromTheFront) {
  Object* o = make(R"({ "name": "Sign", "components": [ { "type": "TextMesh",
    "text": "1", "fontSize": 1, "color": "#ffffff" } ] })");
  auto* text = o->getComponent<TextMesh>();
  int one = inkOf(frame(), camera->desc()).pixels;
  text->setText("12");
  int twelve = inkOf(frame(), camera->desc()).pixels;
  EXPECT_GT(twelve, one * 3 / 2);
  o->setActive(false);
  EXPECT_EQ(inkOf(frame(), camera->desc()).pixels, 0);
  o->setActive(true);
  EXPECT_EQ(inkOf(frame(), camera->desc()).pixels, twelve);
  o->transform().setEulerAngles({0, 180, 0});
  EXPECT_EQ(inkOf(frame(), camera->desc()).pixels, 0) << "seen from behind";
  text->doubleSided = true;
  EXPECT_GT(inkOf(frame(), camera->desc()).pixels, 0);
}

}  // namespace
}  // namespace hf::test
