#pragma once
// The main scene with a small room built from a template written in the test, played by touches
// at the screen points of the room's objects: a tap on a spot zooms in, taps on its pieces then
// work them. The step TestStepCount counts how often a list reached it.
#include <fstream>
#include <string>

#include "../UI/play_scene_fixture.h"
#include "UI/UI_Block.h"
#include "render/camera_component.h"
#include "room/MyEvents.h"
#include "room/Touch_Control.h"
#include "scene/template.h"

class TestStepCount : public MyEvents {
  HF_COMPONENT(TestStepCount)

 public:
  int plays = 0;
  hf::Sequence PlayEvent() override {
    ++plays;
    co_return;
  }
};

namespace hf::test {

// Names a case of a test run once per stage by its `kind`: "Stage13".
struct ByStage {
  template <class Info>
  std::string operator()(const Info& info) const {
    return "Stage" + std::to_string(info.param.kind);
  }
};

class PuzzleRoom : public PlayScene {
 protected:
  void SetUp() override {
    PlayScene::SetUp();
    frames(40);  // the opening fade
    if (Object* menu = runtime.find("Interface/Menu")) menu->setActive(false);
  }

  // Builds the room that the Lua text returns (it may require the kit) under the turning root.
  Object* loadRoom(const std::string& lua) {
    auto file = data / "fixture_room.lua";
    std::ofstream(file) << lua;
    std::vector<TemplateError> errors;
    Json tree = Templates::evaluate(file.string(), resourcesRoot(), errors);
    for (auto& e : errors)
      ADD_FAILURE() << e.text();
    if (!errors.empty()) return nullptr;
    room = instantiate(runtime, tree, runtime.find("Room"), file.string(), &errors);
    for (auto& e : errors)
      ADD_FAILURE() << e.text();
    frames(2);
    return room;
  }

  // The game's own room of `stage`, from its template among the resources.
  Object* loadStage(int stage) {
    std::string file = resourcesRoot() + "/Prefabs/rooms/STAGE_" + std::to_string(stage) + ".lua";
    std::vector<TemplateError> errors;
    Json tree = Templates::evaluate(file, resourcesRoot(), errors);
    if (errors.empty()) room = instantiate(runtime, tree, runtime.find("Room"), file, &errors);
    for (auto& e : errors)
      ADD_FAILURE() << e.text();
    if (!errors.empty()) return nullptr;
    frames(2);
    return room;
  }

  // A room of `stage` whose back half holds `back`: Lua table entries that reach the kit
  // module `module` as `kit` and the stage's number as `stage`.
  Object* loadBackHalf(int stage, const std::string& module, const std::string& back) {
    std::string n = std::to_string(stage);
    return loadRoom("local room = require \"kit.room\"\nlocal kit = require \"kit." + module +
                    "\"\nlocal stage = " + n + "\nreturn room.room { stage = " + n +
                    ", back = {\n" + back + "\n} }\n");
  }
  // How often the list of the steps' object reached its TestStepCount, its first step.
  int plays(const std::string& steps) { return component<TestStepCount>(steps + "/Step1").plays; }

  // An object of the room by its path from the room's root.
  Object& at(const std::string& path) {
    Object* o = room ? room->find(path) : nullptr;
    if (!o) throw std::runtime_error("the room has no " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = at(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " has no " + T::kTypeName);
    return *c;
  }

  // Where the room's camera shows an object, in pixels from the bottom left.
  Vec2 screenPoint(const std::string& path) {
    Vec3 p =
        Touch_Control::instance->camera_main->worldToScreenPoint(at(path).transform().position());
    return {p.x, p.y};
  }
  void tapAt(Vec2 point) {
    input().feed({InputEvent::Kind::down, 0, point});
    frames(1);
    input().feed({InputEvent::Kind::up, 0, point});
    frames(1);
  }
  void tap(const std::string& path) { tapAt(screenPoint(path)); }
  // A finger put down at `from`, moved to `to` in `steps` frames and lifted.
  void drag(Vec2 from, Vec2 to, int steps = 20) {
    input().feed({InputEvent::Kind::down, 0, from});
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      input().feed({InputEvent::Kind::move, 0, from + (to - from) * (float(i) / float(steps))});
      frames(1);
    }
    input().feed({InputEvent::Kind::up, 0, to});
    frames(1);
  }
  // Taps a spot and waits until the camera has flown in and the blocker is gone.
  void zoomInto(const std::string& spot) {
    tap(spot);
    for (int i = 0; i < 240 && !zoomed(); ++i)
      frames(1);
    ASSERT_TRUE(zoomed()) << "no zoom into " << spot;
  }
  bool zoomed() const {
    return Touch_Control::instance->myCameraState == MyCameraState::Zoom &&
           !Touch_Control::instance->camera_main->orthographic() && !UI_Block::instance->isBlock;
  }
  void seconds(double s) { frames(int(s * 60 + 0.5)); }

  Object* room = nullptr;
};

}  // namespace hf::test
