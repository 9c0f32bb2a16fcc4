// The in-play texts as the renderer draws them, on the software rasteriser: each stands out from
// what lies behind it by at least 4.5:1. A label is drawn with its text and without, and the
// pixels that change are its glyphs; their strongest colour is measured against the background.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "hud_fixture.h"
#include "render/headless_context.h"
#include "render/image.h"
#include "render/render_system.h"
#include "render/renderer.h"
#include "widgets/canvas_group.h"
#include "widgets/image_view.h"
#include "widgets/label.h"
#include "widgets/rect_transform.h"
#include "widgets/widget_system.h"

using hf::test::HudScene;

namespace {

// Relative luminance of one pixel, from 0 for black to 1 for white. Only the first three bytes are
// read, so alpha plays no part. Each byte is turned from its sRGB encoding into linear light
// before the weighted sum, since the weights hold only for linear values.
double Luminance(const std::uint8_t* p) {
  auto channel = [](std::uint8_t v) {
    double c = v / 255.0;
    // The curve is a straight line near black and a power above it. A byte of 128 gives c = 0.502
    // and comes out near 0.216, far less than half the light.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(p[0]) + 0.7152 * channel(p[1]) + 0.0722 * channel(p[2]);
}

// The order of the arguments does not matter, as the lighter one goes on top. Equal colours give 1
// and black on white gives 1.05 / 0.05 = 21. The 0.05 also keeps the divisor above zero.
double Ratio(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class TextContrast : public HudScene {
 protected:
  void SetUp() override {
    context_ = std::make_unique<hf::HeadlessContext>();
    // A failure here leaves SetUp at once and the test body is skipped, so nothing is drawn
    // without a context.
    ASSERT_TRUE(context_->valid()) << context_->error();
    HudScene::SetUp();
    hf::RenderSystem::of(runtime).setScreenSize(540, 960);
    hf::RenderSystem::of(runtime).startDrawing();
  }
  // Takes things down in the reverse order of SetUp: drawing stops while the scene still stands,
  // and the context goes last.
  void TearDown() override {
    hf::RenderSystem::of(runtime).stopDrawing();
    HudScene::TearDown();
    context_.reset();
  }
  hf::Image draw() {
    // A frame has to run first, or the pixels read back would not yet show the change just made to
    // the label.
    frames(1);
    return hf::RenderSystem::of(runtime).renderer()->readPixels();
  }
  // The contrast of a label's text against the background beneath its glyphs.
  double contrast(const char* path, const std::string& text) {
    auto* label = runtime.find(path)->getComponent<hf::Label>();
    // The two pictures differ only by this text, so each changed pixel has its own background at
    // the same place in the bare one. The label keeps the text afterwards.
    label->setText("");
    hf::Image bare = draw();
    label->setText(text);
    hf::Image shown = draw();
    hf::Vec2 c[4];
    hf::WidgetSystem::of(runtime).layout();
    label->getComponent<hf::RectTransform>()->screenCorners(c);
    // Corners 0 and 2 are diagonally opposite, so their minimum and maximum span the box whichever
    // comes first. The clamp to the 540 by 960 screen keeps the pixel reads inside the image.
    int x0 = std::max(0, int(std::min(c[0].x, c[2].x))),
        x1 = std::min(539, int(std::max(c[0].x, c[2].x)));
    // Screen y grows upwards and image rows grow downwards, so the top edge gives the first row. A
    // box from y 900 to 940 covers rows 20 to 60.
    int y0 = std::max(0, int(960 - std::max(c[0].y, c[2].y)));
    int y1 = std::min(959, int(960 - std::min(c[0].y, c[2].y)));
    // 1 is the ratio of two equal colours, so a label that draws nothing also fails the 4.5 its
    // callers ask for.
    double best = 1;
    int changed = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const std::uint8_t* a = bare.at(x, y);
        const std::uint8_t* b = shown.at(x, y);
        // Small changes are not taken for glyphs: 7 in each channel sums to 21 and is skipped, 8
        // in each makes 24 and counts.
        if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 24) continue;
        ++changed;
        // Pixels on a glyph's soft edge are mixed with the background and give a lower ratio, so
        // the maximum finds the text's full colour.
        best = std::max(best, Ratio(Luminance(a), Luminance(b)));
      }
    }
    EXPECT_GT(changed, 20) << path << ": no text drawn";
    return best;
  }

  std::unique_ptr<hf::HeadlessContext> context_;
};

TEST_F(TextContrast, TipsBubbleNarrationTitleAndLetterReadAtFourAndAHalfToOne) {
  runtime.find("Interface/Tips/Tip4")->setActive(true);
  frames(30);  // the tip has faded in
  EXPECT_GE(contrast("Interface/Tips/Tip4/Window/Title", "Turn it over"), 4.5);
  EXPECT_GE(contrast("Interface/Tips/Tip4/Window/Text", "Drag to turn the item over."), 4.5);
  // Each panel is hidden once measured, so that it is not in the picture for the next one.
  runtime.find("Interface/Tips/Tip4")->setActive(false);

  runtime.find("Interface/HUD/Dialogue/Root")->setActive(true);
  frames(2);
  EXPECT_GE(contrast("Interface/HUD/Dialogue/Root/Box/Plate/Name", "Tock"), 4.5);
  EXPECT_GE(contrast("Interface/HUD/Dialogue/Root/Box/Text", "Hoo! Locked in already?"), 4.5);
  runtime.find("Interface/HUD/Dialogue/Root")->setActive(false);

  runtime.find("Interface/HUD/Narration")->getComponent<hf::CanvasGroup>()->alpha = 1;
  EXPECT_GE(contrast("Interface/HUD/Narration/Panel/Text", "Locked tight."), 4.5);
  runtime.find("Interface/HUD/Narration")->getComponent<hf::CanvasGroup>()->alpha = 0;

  runtime.find("Interface/TitleCard/Root")->setActive(true);
  // The bar is filled whole, so that the title is measured with all of the bar drawn.
  runtime.find("Interface/TitleCard/Root/Bar")->getComponent<hf::ImageView>()->fillAmount = 1;
  runtime.find("Interface/TitleCard/Root/Bar/Title")->setActive(true);
  EXPECT_GE(contrast("Interface/TitleCard/Root/Bar/Title", "ROOM 1-1"), 4.5);
  runtime.find("Interface/TitleCard/Root")->setActive(false);

  runtime.find("Interface/Ending/Card")->setActive(true);
  runtime.find("Interface/Ending/Card")->getComponent<hf::CanvasGroup>()->alpha = 1;
  frames(2);
  EXPECT_GE(contrast("Interface/Ending/Card/Page/Text", "My dear apprentice,"), 4.5);
}

TEST_F(TextContrast, SettingsAndGraphicsTextsReadAtFourAndAHalfToOne) {
  const char* window = "Interface/Setting/Root/Window";
  runtime.find("Interface/Setting/Root")->setActive(true);
  frames(1);
  // Paths are relative to the window here and to the graphics sheet in the second table.
  struct Case {
    const char* path;
    const char* text;
  } screen[] = {
      {"Title", "Settings"},
      {"Music/Text", "Sound effects"},
      {"LanguageTitle", "Language"},
      {"Language/JP/Text", "日本語"},  // a language not current, in its dim colour
      {"Graphics/Text", "Graphics"},   // ink on brass
      {"Reset/Text", "Reset progress"},
      {"Version", "VER. 0.1.0"},
  };
  for (auto& c : screen) {
    std::string path = std::string(window) + "/" + c.path;
    EXPECT_GE(contrast(path.c_str(), c.text), 4.5) << c.path;
  }
  runtime.find("Interface/Setting/Root")->setActive(false);
  runtime.find("Interface/Setting/Graphics")->setActive(true);
  frames(1);
  const char* sheet = "Interface/Setting/Graphics/Sheet";
  Case panel[] = {
      {"Quality/Choice/Caption", "Medium"},
      {"Scale/Option2/Text", "0.8×"},  // the lit choice
      {"Scale/Option3/Text", "0.4×"},
      {"Shadows/Text", "Soft shadows"},
  };
  for (auto& c : panel) {
    std::string path = std::string(sheet) + "/" + c.path;
    EXPECT_GE(contrast(path.c_str(), c.text), 4.5) << c.path;
  }
}

}  // namespace
