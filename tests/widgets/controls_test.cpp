// Toggles, dropdowns, groups and labels on a canvas.
#include <gtest/gtest.h>

#include "render/text/font_library.h"
#include "widget_fixture.h"
#include "widgets/dropdown.h"
#include "widgets/toggle.h"

using namespace hf;

// Builds small widget trees with element(), drives them with tap() or by setting fields, and
// checks the listeners' records, the labels' text and the draw list. Positions are in canvas units
// with y pointing up, and {540, 960} is the centre, where the centred controls are tapped. The
// draw list reflects a change only once a frame has run, so frames(1) comes before each reading of
// it.
class Controls : public test::WidgetTest {};

TEST_F(Controls, ToggleListenersHearOnlyChanges) {
  Object* o = element(nullptr, "Music", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), {200, 100});
  Object* check = element(o, "Check", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  auto* toggle = o->addComponent<Toggle>();
  toggle->graphic = Ref<Graphic>(check->getComponent<ImageView>());
  std::vector<bool> heard;
  toggle->addListener([&](bool on) { heard.push_back(on); });
  // A listener that removes every listener while it runs: the others of this round still run.
  bool selfClearing = true;
  toggle->onValueChanged.addListener([&](const std::string&) {
    if (selfClearing) toggle->onValueChanged.listeners.clear();
  });

  toggle->setIsOn(true);  // already on
  EXPECT_TRUE(heard.empty());
  // The value changes without a call to the listeners, yet the check mark still has to follow it,
  // as the enabled() test shows.
  toggle->setIsOnWithoutNotify(false);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(check->getComponent<ImageView>()->enabled());
  // A real change from off to on. The first listener records it, then the second empties the list,
  // itself included, while the call is still going on.
  toggle->setIsOn(true);
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_TRUE(check->getComponent<ImageView>()->enabled());
  EXPECT_TRUE(toggle->onValueChanged.listeners.empty());

  // The list was emptied during the last change, so the recorder has to be added again. heard
  // keeps its earlier entry and grows to {true, false}.
  toggle->addListener([&](bool on) { heard.push_back(on); });
  tap({540, 960});
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(toggle->isOn());
  toggle->setIsOn(false);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Controls, DropdownOpensAListAndPicksAnOption) {
  Object* o = element(nullptr, "Quality", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), {400, 100});
  Object* caption = element(o, "Caption", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0), false);
  auto* captionLabel = caption->addComponent<Label>();
  // Anchored along the dropdown's bottom edge with its own pivot at the top, the list starts where
  // the dropdown ends: 960 - 50 = 910. Items 100 high then have their centres at 860, 760 and 660.
  Object* list = element(o, "List", Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 1), Vec2(0), {0, 300});
  Object* item = element(list, "Item", Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0), {0, 100});
  item->addComponent<Toggle>();
  Object* itemText = element(item, "Text", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0), false);
  itemText->addComponent<Label>();

  auto* dropdown = o->addComponent<Dropdown>();
  dropdown->options = {"Low", "Medium", "High"};
  dropdown->captionText = Ref<Label>(captionLabel);
  dropdown->listTemplate = Ref<Object>(list);
  dropdown->itemTemplate = Ref<Object>(item);
  dropdown->setValueWithoutNotify(0);
  // The list and item here are templates. What opens is a separate object named "Dropdown List"
  // under the canvas, which the last check looks up.
  list->setActive(false);
  std::vector<int> heard;
  dropdown->addListener([&](int v) { heard.push_back(v); });
  EXPECT_EQ(captionLabel->text(), "Low");

  tap({540, 960});
  ASSERT_TRUE(dropdown->isOpen());
  // The list hangs below the dropdown: items at canvas y 860, 760, 660.
  tap({540, 660});
  EXPECT_FALSE(dropdown->isOpen());
  // The tap at 660 hits the third item, index 2, which is "High" in options.
  EXPECT_EQ(heard, std::vector<int>{2});
  EXPECT_EQ(captionLabel->text(), "High");
  frames(1);

  tap({540, 960});
  ASSERT_TRUE(dropdown->isOpen());
  tap({100, 100});  // outside the list: closes, nothing chosen
  EXPECT_FALSE(dropdown->isOpen());
  // Still the single entry from the first choice: closing without choosing tells the listeners
  // nothing.
  EXPECT_EQ(heard.size(), 1u);
  frames(1);
  EXPECT_EQ(runtime.find("Canvas/Dropdown List"), nullptr);
}

TEST_F(Controls, GroupsFadeTheirSubtreeAndMasksCutIt) {
  Object* card = element(nullptr, "Card", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), {400, 400});
  element(card, "Inner", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  card->addComponent<CanvasGroup>()->alpha = 0.5f;
  card->getComponent<ImageView>()->color = Color(1, 1, 1, 0.5f);
  frames(1);
  const WidgetDrawList& list = ui().drawList();
  ASSERT_EQ(list.quads.size(), 2u);
  // The image's own alpha times the group's: 0.5 x 0.5 = 0.25. Inner keeps its full alpha, so only
  // the group's 0.5 shows in the next line.
  EXPECT_FLOAT_EQ(list.quads[0].color.a, 0.25f);
  EXPECT_FLOAT_EQ(list.quads[1].color.a, 0.5f);
  card->addComponent<RectMask>();
  frames(1);
  ASSERT_EQ(ui().drawList().clips.size(), 1u);
  // clip is an index into clips, so 0 means the quad is cut by the card's mask.
  EXPECT_EQ(ui().drawList().quads[1].clip, 0);
  EXPECT_FLOAT_EQ(ui().drawList().clips[0].width, 400);
}

TEST_F(Controls, LabelsDrawCrispAtTheScreensScale) {
  setScreen({540, 960});  // half the design: glyphs rasterised at half size
  Object* o =
      element(nullptr, "Title", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), {800, 200}, false);
  auto* label = o->addComponent<Label>();
  label->style.size = 80;
  label->style.align = HorizontalAlign::center;
  label->style.verticalAlign = VerticalAlign::middle;
  label->setText("ROOM <color=#DEAA5C>1-1</color>");
  label->color = Color(1, 1, 1, 1);
  frames(1);
  const WidgetDrawList& list = ui().drawList();
  // "ROOM 1-1" has eight characters, but the space draws nothing, which leaves seven quads. The
  // tag itself adds none.
  ASSERT_EQ(list.quads.size(), 7u);
  auto [boxMin, boxMax] = screenBox(o);
  for (const WidgetQuad& q : list.quads) {
    EXPECT_GE(q.glyphPage, 0);
    for (const Vec2& c : q.corners) {
      EXPECT_GE(c.x, boxMin.x);
      EXPECT_LE(c.x, boxMax.x);
      EXPECT_GE(c.y, boxMin.y);
      EXPECT_LE(c.y, boxMax.y);
    }
  }
  // The 'R' is about cap height tall on screen: 80 units x 0.714 em x 0.5 px a unit.
  EXPECT_NEAR(list.quads[0].corners[2].y - list.quads[0].corners[0].y, 80 * 0.714f * 0.5f, 2.0f);
  // Quads 0 to 3 are R, O, O and M, so quad 4 is the first "1", the first character inside the
  // tag.
  EXPECT_EQ(list.quads[4].color, Color::hex("#DEAA5C"));  // the tag's colour
  // Character geometry is in the label's own space, the reveal reads it in order.
  const TextLayout& t = label->layout();
  // Unlike the quads, the layout's characters include the space: eight, not seven.
  EXPECT_EQ(t.chars.size(), 8u);
  EXPECT_LT(t.chars.front().origin.x, t.chars.back().origin.x);
  EXPECT_NEAR(t.lines[0].left + t.lines[0].width / 2, 0, 1.0f);  // centred on the pivot
}

TEST_F(Controls, ImagesSliceAndFill) {
  Object* o = element(nullptr, "Bar", Vec2(0), Vec2(0), Vec2(0), Vec2(100, 100), {400, 100});
  auto* img = o->getComponent<ImageView>();
  img->sprite.set(nullptr, Vec2(64, 32));  // the picture's size is what slicing needs
  img->type = ImageView::sliced;
  img->border = Vec4(16, 8, 16, 8);
  img->borderScale = 2;
  frames(1);
  const auto& quads = ui().drawList().quads;
  // A 3 x 3 grid, row by row from the bottom left: 0 is the bottom left corner, 4 the middle and 8
  // the top right corner.
  ASSERT_EQ(quads.size(), 9u);
  // Corners keep their size (16 x 8 texels at 2 units a texel) and their part of the picture.
  EXPECT_EQ(quads[0].corners[0], Vec2(100, 100));
  // 100 + 16 x 2 = 132 and 100 + 8 x 2 = 116. In the picture the same corner ends at 16/64 and
  // 8/32, both 0.25.
  EXPECT_EQ(quads[0].corners[2], Vec2(132, 116));
  EXPECT_EQ(quads[0].uvMax, Vec2(0.25f, 0.25f));
  // The far corner is measured back from the bar's end at (500, 200): 500 - 32 = 468 and 200 - 16
  // = 184.
  EXPECT_EQ(quads[8].corners[0], Vec2(468, 184));
  EXPECT_EQ(quads[8].uvMin, Vec2(0.75f, 0.75f));
  // The middle stretches.
  EXPECT_EQ(quads[4].corners[2] - quads[4].corners[0], Vec2(400 - 64, 100 - 32));

  img->type = ImageView::filled;
  img->fillAmount = 0.25f;
  frames(1);
  ASSERT_EQ(ui().drawList().quads.size(), 1u);
  const WidgetQuad& q = ui().drawList().quads[0];
  // A quarter of the 400 width is 100, so the quad ends at x = 200. The picture is cut at u = 0.25
  // rather than squeezed.
  EXPECT_EQ(q.corners[2], Vec2(200, 200));
  EXPECT_EQ(q.uvMax, Vec2(0.25f, 1));
  img->fillOrigin = 1;
  img->fillMethod = ImageView::vertical;
  frames(1);
  // With origin 1 a vertical fill grows down from the top: a quarter of 100 is 25, so it begins at
  // 200 - 25 = 175 and shows the picture from v = 0.75.
  EXPECT_EQ(ui().drawList().quads[0].corners[0], Vec2(100, 175));
  EXPECT_EQ(ui().drawList().quads[0].uvMin, Vec2(0, 0.75f));
}
