#pragma once
// A runtime with one canvas on a screen of a chosen size, and functions that build elements.
#include "../scene/scene_fixture.h"
#include "device/input.h"
#include "widgets/button.h"
#include "widgets/canvas.h"
#include "widgets/canvas_group.h"
#include "widgets/image_view.h"
#include "widgets/label.h"
#include "widgets/rect_transform.h"
#include "widgets/widget_system.h"

namespace hf::test {

class WidgetTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    canvasObject = Object::create(runtime, "Canvas");
    canvas = canvasObject->addComponent<Canvas>();
    input().reset();
    setScreen({1080, 1920});
  }
  void TearDown() override {
    input().reset();
    input().setScreenSize({540, 960});
    SceneTest::TearDown();
  }
  // The game's screen, as the device reports it to the interface each frame.
  void setScreen(Vec2 size) {
    input().setScreenSize(size);
    ui().setScreenSize(size);
  }
  WidgetSystem& ui() { return WidgetSystem::of(runtime); }

  // An element with an image (a raycast target), placed by anchors, pivot, position and size.
  Object* element(Object* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                  Vec2 pivot, Vec2 position, Vec2 size, bool image = true) {
    Object* o = Object::create(runtime, name, parent ? parent : canvasObject);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    if (image) o->addComponent<ImageView>();
    return o;
  }
  // A button of the given size centred at a canvas point (canvas units from the bottom left).
  Button* button(Object* parent, const std::string& name, Vec2 at, Vec2 size, int* clicks) {
    Object* o = element(parent, name, Vec2(0), Vec2(0), Vec2(0.5f), at, size);
    auto* b = o->addComponent<Button>();
    if (clicks) b->onClick.addListener([clicks](const std::string&) { ++*clicks; });
    return b;
  }
  // A tap at a screen point: down, then up in a later frame.
  void tap(Vec2 screen, int finger = 0) {
    ui().pointerDown(finger, screen);
    frames(1);
    ui().pointerUp(finger, screen);
    frames(1);
  }
  // Screen corners of an element's rectangle.
  std::pair<Vec2, Vec2> screenBox(Object* o) {
    ui().layout();
    Vec2 c[4];
    o->getComponent<RectTransform>()->screenCorners(c);
    return {c[0], c[2]};
  }

  Object* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace hf::test
