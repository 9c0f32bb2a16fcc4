// Anchored layout on a canvas that scales the portrait design to the screen.
#include <gtest/gtest.h>

#include "scene/template.h"
#include "widget_fixture.h"

using namespace hf;

namespace {

// Compares x and y on their own. Both checks are EXPECT, so a miss prints `what` and the test goes
// on to its other checks.
void expectNear(Vec2 got, Vec2 want, const char* what, float tolerance = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
}

}  // namespace

// The base fixture gives each test a new canvas and a 1080 x 1920 screen, so a size or scale mode
// set in one test does not reach the next.
class Layout : public test::WidgetTest {};

TEST_F(Layout, AnchoredElementsHoldFromThreeByFourToNineByTwentyOne) {
  // Anchors at opposite corners and a zero sizeDelta make the rectangle equal to the canvas,
  // whatever its shape.
  Object* full = element(nullptr, "Backdrop", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  Object* pause =
      element(nullptr, "Pause", Vec2(1), Vec2(1), Vec2(1), Vec2(-40, -40), Vec2(160, 160));
  // The x anchors stretch the bar across the canvas, so a sizeDelta of -48 leaves 24 units free on
  // each side. The y anchors coincide, so 240 is the height itself.
  Object* bar = element(nullptr, "Inventory", Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 0), Vec2(0, 30),
                        Vec2(-48, 240));
  // Anchor and pivot are both the middle of a left edge. The slot therefore starts 24 units into
  // the bar and is centred in its height.
  Object* slot = element(bar, "Slot", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(24, 0),
                         Vec2(150, 150));
  Object* title =
      element(nullptr, "Title", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0, 400), Vec2(1000, 200));

  struct Case {
    Vec2 screen;
    float scale;  // expand: the whole 1080 x 1920 design fits
  } cases[] = {
      {{1080, 1920}, 1.0f},            // 9:16, the design itself
      {{540, 960}, 0.5f},              // the same shape, smaller
      {{1536, 2048}, 2048.0f / 1920},  // 3:4: height decides, the canvas is wider
      {{1080, 2520}, 1.0f},            // 9:21: width decides, the canvas is taller
      {{720, 1680}, 720.0f / 1080},
  };
  for (const Case& c : cases) {
    setScreen(c.screen);
    float s = c.scale;
    // The smaller of the two ratios wins: 1536 x 2048 gives min(1.422, 1.067) = 1.067.
    EXPECT_NEAR(canvas->scaleFor(c.screen), s, 1e-5f);
    auto [fullMin, fullMax] = screenBox(full);
    expectNear(fullMin, Vec2(0), "backdrop covers the screen");
    expectNear(fullMax, c.screen, "backdrop covers the screen");
    auto [pMin, pMax] = screenBox(pause);
    // The pivot is the top right corner, so pMax is the anchored point itself, 40 units in from
    // the screen's corner.
    expectNear(pMax, c.screen - Vec2(40 * s), "pause keeps its corner");
    expectNear(pMax - pMin, Vec2(160 * s), "pause keeps its size");
    auto [bMin, bMax] = screenBox(bar);
    expectNear(bMin, Vec2(24 * s, 30 * s), "bar keeps its margins");
    EXPECT_NEAR(bMax.x, c.screen.x - 24 * s, 0.01f);
    EXPECT_NEAR(bMax.y - bMin.y, 240 * s, 0.01f);
    auto [sMin, sMax] = screenBox(slot);
    // 48 is the bar's margin of 24 plus the slot's own 24; 45 is half the height left over, (240 -
    // 150) / 2.
    expectNear(sMin, Vec2(48 * s, 30 * s + 45 * s), "slot sits inside the bar");
    auto [tMin, tMax] = screenBox(title);
    expectNear((tMin + tMax) * 0.5f, c.screen * 0.5f + Vec2(0, 400 * s), "title stays centred");
    // Nothing of the design leaves the screen.
    EXPECT_GE(c.screen.x / s, 1080 - 0.01f);
    // Screen size over scale is the canvas size in design units. At 1536 x 2048 it is 1440 x 1920,
    // and the 0.01 only absorbs rounding.
    EXPECT_GE(c.screen.y / s, 1920 - 0.01f);
  }
}

TEST_F(Layout, ScaleModes) {
  canvas->screenMatch = Canvas::matchWidthOrHeight;
  canvas->match = 0;
  EXPECT_NEAR(canvas->scaleFor({1536, 2048}), 1536.0f / 1080, 1e-5f);
  canvas->match = 1;
  EXPECT_NEAR(canvas->scaleFor({1536, 2048}), 2048.0f / 1920, 1e-5f);
  // Halfway is measured between the logarithms of the ratios. Width gives 2 and height gives 1, so
  // the result is sqrt(2), where a plain average would give 1.5.
  canvas->match = 0.5f;
  EXPECT_NEAR(canvas->scaleFor({2160, 1920}), std::sqrt(2.0f), 1e-5f);
  // shrink takes the larger ratio: max(1080 / 1080, 2520 / 1920) = 1.3125.
  canvas->screenMatch = Canvas::shrink;
  EXPECT_NEAR(canvas->scaleFor({1080, 2520}), 2520.0f / 1920, 1e-5f);
  canvas->scaleMode = Canvas::constantPixelSize;
  canvas->scaleFactor = 2;
  EXPECT_FLOAT_EQ(canvas->scaleFor({1080, 2520}), 2);
}

TEST_F(Layout, TransformMovedByOthersMovesTheAnchoredPosition) {
  Object* cursor =
      element(nullptr, "Cursor", Vec2(0), Vec2(0), Vec2(0.5f), Vec2(100, 100), Vec2(50, 50));
  auto* rt = cursor->getComponent<RectTransform>();
  // The first pass places the Transform from the anchors. Without it `at` would not be the laid
  // out position that the move is measured from.
  ui().layout();
  Vec3 at = cursor->transform().localPosition();
  // A tween or a placement by code moves the Transform; the layout keeps that move.
  cursor->transform().setLocalPosition(at + Vec3(30, -20, 0));
  ui().layout();
  // 100 + 30 and 100 - 20. The second pass must take the move into anchoredPosition instead of
  // putting the old place back.
  expectNear(rt->anchoredPosition, Vec2(130, 80), "anchored position follows");
  expectNear(Vec2(cursor->transform().localPosition()), Vec2(at) + Vec2(30, -20), "stays");
}

TEST_F(Layout, ScreenPointsConvertToPanelSpace) {
  setScreen({540, 960});  // half the design
  Object* panel = element(nullptr, "Panel", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(100, -200),
                          Vec2(400, 300));
  // The panel's scale of 2 cancels the canvas scale of 0.5, which is why the offsets below are the
  // same in pixels and panel units.
  panel->transform().setLocalScale(Vec3(2, 2, 1));
  auto* rt = panel->getComponent<RectTransform>();
  // The panel's pivot is at canvas (640, 760), screen (320, 380); one panel unit is one screen px.
  auto p = ui().screenToPanel(*rt, {330, 370});
  // This has to be an ASSERT, since the next line dereferences the result.
  ASSERT_TRUE(p);
  expectNear(*p, Vec2(10, -10), "point in the panel");
  // A panel turned edge-on has no point for the screen.
  panel->transform().setLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(ui().screenToPanel(*rt, {330, 370}));
}

TEST_F(Layout, TemplatesBuildWidgetsWithTheirFields) {
  write("ui.lua", R"(
    return { name = "Menu", components = { { type = "RectTransform", anchorMin = {0, 0},
                                             anchorMax = {1, 1}, sizeDelta = {0, 0} } },
      children = {
        { name = "Title", components = {
            { type = "RectTransform", anchoredPosition = {0, 300}, sizeDelta = {800, 160} },
            { type = "Label", text = "<b>ROOM</b> 1-1", font = "serif", fontSize = 96,
              color = "#DEAA5C", align = 1, verticalAlign = 1 } } },
        { name = "Play", components = {
            { type = "RectTransform", sizeDelta = {400, 140} },
            { type = "ImageView", color = "#2C3C4E", imageType = 1, border = {24, 24, 24, 24} },
            { type = "Button" } } } } })");
  Object* menu = instantiate(runtime, "ui", canvasObject);
  ASSERT_NE(menu, nullptr);
  auto* label = menu->find("Title")->getComponent<Label>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->style.font, "serif");
  // The template gives plain numbers for enums: align = 1 has to arrive as center, and imageType =
  // 1 further down as sliced.
  EXPECT_EQ(label->style.align, HorizontalAlign::center);
  EXPECT_EQ(label->color, Color::hex("#DEAA5C"));
  ui().layout();
  const TextLayout& t = label->layout();
  // "ROOM 1-1" is eight characters with its space; the <b> tags are markup and must not be
  // counted.
  EXPECT_EQ(t.chars.size(), 8u);
  EXPECT_EQ(t.missingGlyphs, 0);
  EXPECT_EQ(menu->find("Play")->getComponent<ImageView>()->type, ImageView::sliced);
}
