// Touches reaching the interface: the topmost control, blockers, groups, drags and data-bound
// clicks.
#include <gtest/gtest.h>

#include "scene/template.h"
#include "widget_fixture.h"
#include "widgets/scroll_list.h"
#include "widgets/slider.h"

using namespace hf;

class Touches : public test::WidgetTest {};

TEST_F(Touches, AClickReachesTheTopmostControlAndNothingUnderABlocker) {
  int under = 0, over = 0;
  button(nullptr, "Under", {540, 960}, {300, 300}, &under);
  Button* top = button(nullptr, "Over", {600, 960}, {300, 300}, &over);
  tap({600, 960});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  tap({400, 960});  // only the lower one is here
  EXPECT_EQ(under, 1);

  // A full-screen image with no handler catches every touch, from the moment it is shown.
  Object* blocker = element(nullptr, "Block", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  blocker->getComponent<ImageView>()->color = Color(0, 0, 0, 0);
  blocker->setActive(false);
  frames(1);
  blocker->setActive(true);
  tap({600, 960});
  tap({400, 960});
  EXPECT_EQ(over + under, 2);
  EXPECT_TRUE(ui().isPointerOverInterface(Vec2(10, 10)));

  // A group that does not block raycasts lets touches through all of it.
  auto* group = blocker->addComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  tap({600, 960});
  EXPECT_EQ(over, 2);
  EXPECT_FALSE(ui().isPointerOverInterface(Vec2(10, 10)));

  // A group that is not interactable still catches the touch, but its button does nothing.
  blocker->setActive(false);
  auto* topGroup = top->object().addComponent<CanvasGroup>();
  topGroup->interactable = false;
  tap({600, 960});
  EXPECT_EQ(over, 2);
  EXPECT_EQ(under, 1);
}

TEST_F(Touches, APressMustEndOverTheSameControl) {
  int a = 0, b = 0;
  button(nullptr, "A", {300, 960}, {200, 200}, &a);
  button(nullptr, "B", {700, 960}, {200, 200}, &b);
  ui().pointerDown(0, {300, 960});
  frames(1);
  ui().pointerMove(0, {700, 960});
  frames(1);
  ui().pointerUp(0, {700, 960});
  EXPECT_EQ(a + b, 0);
  ui().pointerDown(0, {300, 960});
  ui().pointerCancel(0);
  EXPECT_EQ(a, 0);
}

TEST_F(Touches, CanvasesStackByTheirSortOrder) {
  int back = 0, front = 0;
  button(nullptr, "Front", {540, 960}, {300, 300}, &front);
  // Made later, so later among the roots, yet its order puts it underneath.
  Object* backdrop = Object::create(runtime, "Backdrop");
  backdrop->addComponent<Canvas>()->sortOrder = -1;
  button(backdrop, "Back", {540, 960}, {300, 300}, &back);
  tap({540, 960});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  canvas->sortOrder = -2;
  tap({540, 960});
  EXPECT_EQ(back, 1);
}

namespace {

struct Counter : Component {
  HF_COMPONENT(Counter)
 public:
  int count = 0;
  Ref<Button> source;
  void describe(Fields& f) override {
    f("source", source);
    f.method("Bump", [this] {
      ++count;
      // A callback may clear the slot it was called from.
      if (Button* b = source.get()) b->onClick.calls.clear();
    });
  }
};
HF_REGISTER_COMPONENT(Counter);

}  // namespace

TEST_F(Touches, AClickCallsTheMethodBoundInData) {
  write("popup.lua", R"(
    return { name = "Popup", components = { { type = "Counter", source = { ["$ref"] = "Ok", component = "Button" } } },
      children = { { name = "Ok", components = {
        { type = "RectTransform", sizeDelta = {300, 120} },
        { type = "ImageView" },
        { type = "Button", onClick = { calls = { { target = { ["$ref"] = "", component = "Counter" },
                                                    method = "Bump" } } } } } } } })");
  Object* popup = instantiate(runtime, "popup", canvasObject);
  ASSERT_NE(popup, nullptr);
  auto* counter = popup->getComponent<Counter>();
  tap({540, 960});
  EXPECT_EQ(counter->count, 1);
  tap({540, 960});  // the binding cleared itself
  EXPECT_EQ(counter->count, 1);
}

TEST_F(Touches, SliderFollowsThePointerAndTellsOnlyChanges) {
  Object* o = element(nullptr, "Loading", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), {800, 60});
  Object* fill = element(o, "Fill", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  auto* slider = o->addComponent<Slider>();
  slider->fillRect = Ref<RectTransform>(fill->getComponent<RectTransform>());
  std::vector<float> heard;
  slider->addListener([&](float v) { heard.push_back(v); });
  ui().pointerDown(0, {140 + 200, 960});  // a quarter of the way
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  ui().pointerMove(0, {140 + 600, 965});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  ui().pointerUp(0, {140 + 600, 965});
  EXPECT_NEAR(fill->getComponent<RectTransform>()->anchorMax.x, 0.75f, 1e-4f);
  slider->setValue(0.75f);
  slider->setValue(2);  // clamped
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(heard.back(), 1);
}

TEST_F(Touches, ADragInAScrollListMovesItAndTakesThePressFromItsButton) {
  Object* view = element(nullptr, "View", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), {600, 400});
  view->addComponent<RectMask>();
  Object* content =
      element(view, "Content", Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0), {0, 1200}, false);
  auto* list = view->addComponent<ScrollList>();
  list->content = Ref<RectTransform>(content->getComponent<RectTransform>());
  list->inertia = false;
  int first = 0, hidden = 0;
  button(content, "Row0", {300, 1200 - 100}, {560, 150}, &first);
  button(content, "Row5", {300, 1200 - 700}, {560, 150}, &hidden);  // below the view

  EXPECT_FLOAT_EQ(list->normalizedPosition().y, 1);  // resting at the top
  // The view spans canvas y 760 to 1160; row 0 is centred at 1060, row 5 at 460.
  tap({540, 1060});
  EXPECT_EQ(first, 1);
  // The hidden row lies past the mask's edge: a tap there finds nothing of the list.
  tap({540, 460});
  EXPECT_EQ(hidden, 0);

  ui().pointerDown(0, {540, 1060});
  frames(1);
  for (int i = 1; i <= 10; ++i) {
    ui().pointerMove(0, {540, 1060 + 40.0f * i});
    frames(1);
  }
  ui().pointerUp(0, {540, 1460});
  frames(1);
  EXPECT_EQ(first, 1);  // the drag took the press: no click
  EXPECT_NEAR(content->getComponent<RectTransform>()->anchoredPosition.y, 400, 0.5f);
  EXPECT_LT(list->normalizedPosition().y, 1);
  tap({540, 860});  // row 5 has come up by 400
  EXPECT_EQ(hidden, 1);

  // Dragged past the end it springs back.
  ui().pointerDown(0, {540, 900});
  for (int i = 1; i <= 20; ++i) {
    ui().pointerMove(0, {540, 900 + 40.0f * i});
    frames(1);
  }
  ui().pointerUp(0, {540, 1700});
  frames(60);
  EXPECT_NEAR(list->normalizedPosition().y, 0, 1e-3f);
  EXPECT_NEAR(content->getComponent<RectTransform>()->anchoredPosition.y, 800, 0.5f);
}

TEST_F(Touches, DeviceTouchesReachTheInterfaceInTheFrameTheyHappen) {
  int clicks = 0;
  Button* b = button(nullptr, "Play", {540, 960}, {300, 300}, &clicks);
  setScreen({540, 960});  // device pixels: half the design
  frames(1);              // the interface joins the input phase after the first frame
  input().feed({InputEvent::Kind::down, 3, {270, 480}});
  frames(1);
  EXPECT_TRUE(b->isPressed());
  EXPECT_TRUE(ui().isPointerOverInterface(3));
  input().feed({InputEvent::Kind::up, 3, {270, 480}});
  frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b->isPressed());
}
