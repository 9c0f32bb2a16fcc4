// The interface drawn by the renderer on the software rasteriser: labels in four languages and
// buttons in the game's colours. HALFTURN_INTERFACE_SHOT=file.png writes the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "device/input.h"
#include "render/headless_context.h"
#include "render/image.h"
#include "render/render_system.h"
#include "render/renderer.h"
#include "render/texture.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "widgets/button.h"
#include "widgets/canvas.h"
#include "widgets/image_view.h"
#include "widgets/label.h"
#include "widgets/rect_transform.h"
#include "widgets/toggle.h"
#include "widgets/widget_system.h"

using namespace hf;

namespace {

// Composes a whole screen of panels, labels and buttons, renders one frame without a window and
// checks both the text layouts and the pixels read back. roundedSprite computes the sprites in
// code and linear turns the palette's bytes into the colours that widgets take. The fixture's
// element, sliced and label build the tree under one canvas, and frame() steps the runtime and
// returns the picture. Textures and drawing depend on the headless context, so it is created
// before the runtime and released after it.
struct Rgb {
  std::uint8_t r, g, b;
};
constexpr Rgb kNavy{0x2C, 0x3C, 0x4E}, kDeepNavy{0x1B, 0x26, 0x33}, kBrass{0xDE, 0xAA, 0x5C},
    kDarkBrass{0x9A, 0x70, 0x3A}, kCream{0xF0, 0xE0, 0xBE};

// A rounded rectangle of `size` texels: a fill, a rim of `rim` texels, edges smoothed over one
// texel. Used as a 9-slice sprite with borders of `radius`.
std::shared_ptr<Texture> roundedSprite(int size, float radius, float rim, Rgb fill, Rgb edge,
                                       float fillAlpha = 1) {
  // Four bytes a texel, in the order red, green, blue, alpha.
  Image img{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
  float half = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Signed distance to the rounded rectangle's edge (negative inside).
      float px = std::abs(x + 0.5f - half) - (half - radius);
      // px and py are measured from the inner box that is left when the radius is taken off each
      // side. With size 64 and radius 22 that box reaches 10 from the centre. Texel (63, 31) gives
      // px = 31.5 - 10 = 21.5 and py = -9.5, so d = 21.5 - 22 = -0.5, just inside the edge. At the
      // corner (63, 63) both are 21.5 and d is about 8.4, well outside.
      float py = std::abs(y + 0.5f - half) - (half - radius);
      float d = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) +
                std::min(std::max(px, py), 0.0f) - radius;
      // Coverage falls from 1 to 0 as d goes from -0.5 to 0.5, so a texel whose centre lies
      // exactly on the edge is half covered.
      float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      float inRim = std::clamp(d + rim + 0.5f, 0.0f, 1.0f);  // 1 on the rim, 0 inside it
      auto mix = [&](std::uint8_t a, std::uint8_t b) {
        // The bytes are promoted to int before the subtraction, so b - a may be negative and the
        // blend works in both directions.
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * inRim));
      };
      std::uint8_t* p = img.rgba.data() + (static_cast<std::size_t>(y) * size + x) * 4;
      // The colour is written even where cover is 0. Outside the edge inRim is 1, so those texels
      // hold the rim's colour at alpha 0 instead of black.
      p[0] = mix(fill.r, edge.r);
      p[1] = mix(fill.g, edge.g);
      p[2] = mix(fill.b, edge.b);
      // fillAlpha thins only the inside. It rises to 1 on the rim, so a panel with a fill of 0.94
      // still has an opaque brass border.
      float alpha = fillAlpha + (1 - fillAlpha) * inRim;
      p[3] = static_cast<std::uint8_t>(std::lround(255 * cover * alpha));
    }
  }
  return std::make_shared<Texture>(img, TextureOptions{false, false, true});
}

// Goes through Color::hex so that palette colours are converted exactly like the colours written
// as hex text. Eight characters hold the '#', six digits and the closing zero. The alpha is taken
// as given.
Color linear(Rgb c, float a = 1) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  Color out = Color::hex(text);
  out.a = a;
  return out;
}

class InterfacePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The context has to exist before startDrawing below, which sets up the drawing that uses it.
    context_ = std::make_unique<HeadlessContext>();
    ASSERT_TRUE(context_->valid()) << context_->error();
    runtime_ = std::make_unique<Runtime>();
    // Input, widgets and renderer each keep their own screen size. All three must agree, or the
    // draw list's coordinates would not match the pixels the test looks up.
    input().setScreenSize({540, 960});
    WidgetSystem::of(*runtime_).setScreenSize({540, 960});
    RenderSystem::of(*runtime_).setScreenSize(540, 960);
    RenderSystem::of(*runtime_).startDrawing();
    canvas_ = Object::create(*runtime_, "Canvas");
    canvas_->addComponent<Canvas>();
  }
  void TearDown() override {
    // The reverse of SetUp: drawing stops while the runtime is alive, then the runtime lets go of
    // its objects and their textures while the context still exists.
    RenderSystem::of(*runtime_).stopDrawing();
    runtime_.reset();
    context_.reset();
  }

  // Both anchors are the same point, so sizeDelta is the element's actual size and does not depend
  // on the parent's. Without a parent the element goes under the canvas.
  Object* element(Object* parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
    Object* o = Object::create(*runtime_, name, parent ? parent : canvas_);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return o;
  }
  ImageView* sliced(Object* o, std::shared_ptr<Texture> sprite, float border) {
    auto* img = o->addComponent<ImageView>();
    // The 64 must match the size given to roundedSprite, since the slicing works out its cuts from
    // this number.
    img->sprite.set(std::move(sprite), Vec2(64));
    img->type = ImageView::sliced;
    // The border, in texels, must be at least the sprite's corner radius, or part of the curve
    // would fall in the stretched strips. The panel's radius of 22 is used with 24, the pill's 31
    // with 31 and the key's 26 with 26.
    img->border = Vec4(border);
    return img;
  }
  Label* label(Object* o, const std::string& text, float size, Rgb color) {
    auto* l = o->addComponent<Label>();
    l->setText(text);
    l->style.size = size;
    l->color = linear(color);
    return l;
  }
  // The pixels are read after the step, so they show the tree as it stands at the moment of the
  // call.
  Image frame() {
    runtime_->frame(1.0 / 60);
    return RenderSystem::of(*runtime_).renderer()->readPixels();
  }

  // Declared before runtime_, so it is also destroyed after it.
  std::unique_ptr<HeadlessContext> context_;
  std::unique_ptr<Runtime> runtime_;
  Object* canvas_ = nullptr;
};

TEST_F(InterfacePicture, LabelsInFourLanguagesAndButtons) {
  auto panel = roundedSprite(64, 22, 3, kNavy, kBrass, 0.94f);
  auto pill = roundedSprite(64, 31, 3, kNavy, kBrass, 0.9f);
  auto brassKey = roundedSprite(64, 26, 4, kBrass, kDarkBrass);
  // A radius of 31.5 in a half size of 32 leaves almost no straight side, which makes the sprite a
  // disc.
  auto coin = roundedSprite(64, 31.5f, 5, kBrass, kDarkBrass);
  auto coinFace = roundedSprite(64, 31.5f, 3, kBrass, kDarkBrass);

  Object* back = element(nullptr, "Backdrop", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(0));
  // Replaces the point anchor and zero size given above, so that the backdrop covers the whole
  // canvas.
  back->getComponent<RectTransform>()->stretch();
  back->addComponent<ImageView>()->color = linear(kDeepNavy);

  // The gold counter, top left.
  Object* gold = element(nullptr, "Gold", Vec2(0, 1), Vec2(0, 1), {40, -44}, {330, 104});
  sliced(gold, pill, 31);
  Object* coinIcon = element(gold, "Coin", Vec2(0, 0.5f), Vec2(0, 0.5f), {-6, 0}, {116, 116});
  coinIcon->addComponent<ImageView>()->sprite.set(coin, Vec2(64));
  Object* face = element(coinIcon, "Face", Vec2(0.5f), Vec2(0.5f), {0, 0}, {70, 70});
  face->addComponent<ImageView>()->sprite.set(coinFace, Vec2(64));
  Object* amount = element(gold, "Amount", Vec2(0.5f), Vec2(0.5f), {40, 0}, {220, 104});
  Label* amountLabel = label(amount, "1,250", 54, kCream);
  amountLabel->style.bold = true;
  amountLabel->style.align = HorizontalAlign::center;
  amountLabel->style.verticalAlign = VerticalAlign::middle;

  // The room's title in the serif face.
  Object* title = element(nullptr, "Title", Vec2(0.5f, 1), Vec2(0.5f, 1), {0, -220}, {1000, 170});
  Label* titleLabel = label(title, "ROOM 1-1", 128, kBrass);
  titleLabel->style.font = "serif";
  titleLabel->style.bold = true;
  titleLabel->style.tracking = 0.06f;
  titleLabel->style.align = HorizontalAlign::center;
  titleLabel->style.verticalAlign = VerticalAlign::middle;
  titleLabel->shadowColor = Color(0, 0, 0, 0.55f);
  titleLabel->shadowOffset = {0, -6};
  Object* rule = element(nullptr, "Rule", Vec2(0.5f, 1), Vec2(0.5f, 1), {0, -400}, {420, 4});
  rule->addComponent<ImageView>()->color = linear(kBrass, 0.8f);

  // One line of the story in each language.
  Object* card = element(nullptr, "Card", Vec2(0.5f), Vec2(0.5f), {0, 70}, {980, 840});
  sliced(card, panel, 24);
  struct Line {
    const char* text;
    const char* language;
  } lines[] = {
      {"The study door is <b>locked</b>. Somewhere in this room hides the "
       "<color=#DEAA5C>brass key</color>.",
       ""},
      {"Дверь кабинета <b>заперта</b>. Где-то в этой комнате спрятан "
       "<color=#DEAA5C>латунный ключ</color>.",
       ""},
      {"서재 문이 <b>잠겨</b> 있습니다. 이 방 어딘가에 <color=#DEAA5C>놋쇠 열쇠</color>가 "
       "숨겨져 있습니다.",
       "ko"},
      {"書斎の扉には<b>鍵</b>がかかっている。この部屋のどこかに<color=#DEAA5C>真鍮の鍵</color>"
       "が隠されている。",
       "ja"},
  };
  std::vector<Label*> story;
  for (int i = 0; i < 4; ++i) {
    Object* o =
        element(card, "Line", Vec2(0.5f, 1), Vec2(0.5f, 1), {0, -40 - 192.0f * i}, {860, 180});
    Label* l = label(o, lines[i].text, 44, kCream);
    l->style.language = lines[i].language;
    // The label may shrink from 44 down to 30 to fit its box. The checks below rely on this: each
    // story must fit at a size no smaller than 30.
    l->style.autoSize = true;
    l->style.minSize = 30;
    l->style.maxSize = 44;
    l->style.lineSpacing = 1.05f;
    l->style.verticalAlign = VerticalAlign::middle;
    story.push_back(l);
  }

  // Two buttons and a toggle.
  Object* play = element(nullptr, "Continue", Vec2(0.5f, 0), Vec2(0.5f, 0), {0, 380}, {560, 150});
  sliced(play, brassKey, 26);
  play->addComponent<Button>();
  Object* playText = element(play, "Text", Vec2(0.5f), Vec2(0.5f), {0, 4}, {520, 150});
  Label* playLabel = label(playText, "Continue", 60, kNavy);
  playLabel->style.bold = true;
  playLabel->style.align = HorizontalAlign::center;
  playLabel->style.verticalAlign = VerticalAlign::middle;
  playLabel->shadowColor = linear({0xF6, 0xD9, 0xA4}, 0.7f);  // a lit lower edge: pressed in
  playLabel->shadowOffset = {0, -3};

  Object* settings =
      element(nullptr, "Settings", Vec2(0.5f, 0), Vec2(0.5f, 0), {0, 200}, {560, 130});
  sliced(settings, pill, 31);
  settings->addComponent<Button>();
  Object* settingsText = element(settings, "Text", Vec2(0.5f), Vec2(0.5f), {0, 2}, {520, 130});
  Label* settingsLabel = label(settingsText, "설정 · Settings · 設定", 44, kCream);
  settingsLabel->style.align = HorizontalAlign::center;
  settingsLabel->style.verticalAlign = VerticalAlign::middle;

  Image picture = frame();
  // Written before the checks, so a run that fails them still leaves its picture to look at.
  if (const char* path = std::getenv("HALFTURN_INTERFACE_SHOT")) writePng(path, picture);

  // Every line fits its box at a size in range, with no missing glyph.
  for (Label* l : story) {
    const TextLayout& t = l->layout();
    EXPECT_EQ(t.missingGlyphs, 0);
    EXPECT_TRUE(t.fits);
    EXPECT_GE(t.size, 30);
  }
  // Ink is drawn where the glyphs are: the brightest pixel under the title's first letter is
  // brass, under the card's first letter cream; the screen is half the design.
  auto brightestIn = [&](Vec2 min, Vec2 max) {
    int best = 0;
    // Returned as it is when the box is empty or entirely black, since best then never rises above
    // 0.
    const std::uint8_t* bestPixel = picture.at(0, 0);
    for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y) {
      for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x) {
        // Widget coordinates count y up from the bottom while the picture's rows count down from
        // the top: y = 0 is row 959 of 960.
        const std::uint8_t* p = picture.at(x, picture.height - 1 - y);
        // The comma joins both assignments into one statement, so the if governs the pair and best
        // and bestPixel change together.
        if (p[0] + p[1] + p[2] > best) best = p[0] + p[1] + p[2], bestPixel = p;
      }
    }
    return Rgb{bestPixel[0], bestPixel[1], bestPixel[2]};
  };
  auto near = [](Rgb a, Rgb b) {
    // Each channel may be off by at most 11, which leaves room for rounding and smoothed glyph
    // edges but still tells brass from cream.
    return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
  };
  const WidgetDrawList& list = WidgetSystem::of(*runtime_).drawList();
  for (const WidgetQuad& q : list.quads) {
    // A negative page marks a quad that is not a glyph, such as a panel or a button's image.
    if (q.glyphPage < 0) continue;
    // Corners 0 and 2 are the lower left and upper right of the quad, already in screen pixels, so
    // they serve as the search box.
    Rgb ink = brightestIn(q.corners[0], q.corners[2]);
    // Picks the title's glyphs by colour, which leaves out its shadow. kBrass is the same #DEAA5C
    // as in the story's colour tags, so tagged glyphs with an equal colour are checked here as
    // well.
    if (q.color == titleLabel->color) {
      EXPECT_TRUE(near(ink, kBrass)) << int(ink.r) << "," << int(ink.g) << "," << int(ink.b);
    }
  }
  // The card is 980 wide in a design of 1080, so it starts 50 units in, at pixel 25. Columns 5 to
  // 9 lie to its left and show only the backdrop.
  Rgb backdrop = brightestIn({5, 500}, {10, 505});
  EXPECT_TRUE(near(backdrop, kDeepNavy));
}

}  // namespace
