#pragma once
// The real main scene with the test room loaded through the room loader, on a stepped clock, and
// fingers on the screen through the device's input. The room comes from tests/room/data, laid
// over the game's resources as the template of its stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../online/todays_gift.h"
#include "UI/UI_ClearPopup.h"
#include "UI/UI_CursorCtrl.h"
#include "core/log.h"
#include "device/files.h"
#include "device/input.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonDataGame.h"
#include "foundation/Manager_Game.h"
#include "hosted.h"
#include "room/RoomCtrl.h"
#include "room/Touch_Control.h"
#include "room/Touch_Event.h"
#include "room/TurnRoom.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"
#include "widgets/rect_transform.h"
#include "widgets/widget_system.h"

namespace hf::test {

class RoomTest : public ::testing::Test {
 protected:
  static constexpr int kStage = 2;
  static constexpr int kKey = 201;

  void SetUp() override {
    namespace fs = std::filesystem;
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    base_ = fs::temp_directory_path() / ("halfturn-room-" + std::to_string(::getpid()) + name);
    fs::create_directories(base_ / "data");
    overlay(fs::path(HALFTURN_SOURCE_RESOURCES), base_ / "resources");
    previousRoot_ = resourcesRoot();
    setResourcesRoot((base_ / "resources").string());
    templates().clear();
    setDataFolder(base_ / "data");
    errorsBefore = log::errorCount();

    auto* audio = Object::create(runtime, "Audio");
    auto* ctrl = audio->addComponent<AudioCtrl>();
    for (auto* slot : {&ctrl->audioSource_ui, &ctrl->audioSource_sfx, &ctrl->audioSource_effect,
                       &ctrl->audioSources_bgm}) {
      auto* s = Object::create(runtime, "Source", audio)->addComponent<AudioSource>();
      s->setPlayOnAwake(false);
      *slot = s;
    }
    Object::create(runtime, "Game")->addComponent<Manager_Game>();
    WidgetSystem::of(runtime).setScreenSize({540, 960});
    input().reset();
    input().setScreenSize({540, 960});
    takeTodaysGift();
    runtime.loadScene("Play");
    frames(2);
    // The room's lists are tried here without the clear popup, which would cover the room: the
    // clear is then saved at once.
    if (Object* popup = runtime.find("Interface/HUD/Clear")) popup->setActive(false);
    UI_ClearPopup::instance.reset();
    ItemData key;
    key.stage = kStage;
    key.id = kKey;
    key.text_name = "Key";
    key.resource_name = "key";
    JsonDataGame::instance->dic_itemDataAll[kStage] = {key};
    frames(30);  // the opening fade
  }

  void TearDown() override {
    setResourcesRoot(previousRoot_);
    templates().clear();
    services::closeHosted();  // the services' file is in the folder about to go
    setDataFolder({});
    std::filesystem::remove_all(base_);
  }

  // Loads the test room and plays until it is handed to the player.
  void loadRoom() {
    Manager_Game::instance->state = Manager_Game::PlayState::Menu;  // as the menus leave it
    RoomCtrl::instance->Load_Room(kStage);
    for (int i = 0; i < 400 && Manager_Game::instance->state != Manager_Game::PlayState::Play; ++i)
      frames(1);
    ASSERT_EQ(Manager_Game::instance->state, Manager_Game::PlayState::Play);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i)
      runtime.frame(1.0 / 60);
  }
  void seconds(double s) { frames(int(s * 60 + 0.5)); }

  Object& at(const std::string& path) {
    Object* o = runtime.find("Room/STAGE_2/" + path);
    if (!o) o = runtime.find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // Where an object of the room is on the screen through the ray camera.
  Vec2 screenOf(const std::string& path) {
    Vec3 p =
        Touch_Control::instance->ray_camera->worldToScreenPoint(at(path).transform().position());
    return {p.x, p.y};
  }

  void down(Vec2 p) {
    input().feed({InputEvent::Kind::down, 0, p});
    frames(1);
  }
  void move(Vec2 p) {
    input().feed({InputEvent::Kind::move, 0, p});
    frames(1);
  }
  void up(Vec2 p) {
    input().feed({InputEvent::Kind::up, 0, p});
    frames(1);
  }
  void tap(Vec2 p) {
    down(p);
    up(p);
  }
  void tap(const std::string& path) { tap(screenOf(path)); }
  // A finger drawn along a line in `steps` frames.
  void drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    for (int i = 1; i <= steps; ++i)
      move(from + (to - from) * (float(i) / float(steps)));
    up(to);
  }

  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  // The middle of an interface element on the screen.
  Vec2 widgetAt(const std::string& path) {
    auto* rect = at(path).getComponent<RectTransform>();
    if (!rect) throw std::runtime_error("no element " + path);
    WidgetSystem::of(runtime).layout();
    Vec2 c[4];
    rect->screenCorners(c);
    return (c[0] + c[2]) * 0.5f;
  }

  Runtime runtime;
  std::size_t errorsBefore = 0;

 private:
  // The game's resources, with the test room as the stage's template.
  static void overlay(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    fs::create_directories(to / "Prefabs" / "rooms");
    for (auto& e : fs::directory_iterator(from)) {
      if (e.path().filename() != "Prefabs") fs::create_symlink(e.path(), to / e.path().filename());
    }
    if (fs::is_directory(from / "Prefabs")) {
      for (auto& e : fs::directory_iterator(from / "Prefabs")) {
        if (e.path().filename() != "rooms")
          fs::create_symlink(e.path(), to / "Prefabs" / e.path().filename());
      }
    }
    fs::path data = from / ".." / "tests" / "room" / "data";
    fs::create_symlink(fs::canonical(data / "test_room.lua"),
                       to / "Prefabs" / "rooms" / ("STAGE_" + std::to_string(kStage) + ".lua"));
  }

  std::filesystem::path base_;
  std::string previousRoot_;
};

// Records what the touch loop calls on it.
class Probe : public Touch_Event {
 public:
  using Touch_Event::DoEvent;
  std::vector<Vec3> events, drags, ends;
  void DoEvent(Vec3 p) override { events.push_back(p); }
  void DoDrag(Vec3 p) override { drags.push_back(p); }
  void DoEnd(Vec3 p) override { ends.push_back(p); }
};

// The test room handed to the player, with a probe to touch.
class RoomTouches : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    loadRoom();
    // A small tappable box on the room's axis, shown with either half, low enough to be in the
    // way of nothing.
    Object* o = Object::create(runtime, "Probe", &at("Room/STAGE_2"));
    o->transform().setLocalPosition({0, 0.75f, 0});
    o->transform().setLocalScale(Vec3(1.5f));
    o->addComponent("BoxCollider");
    probe = o->addComponent<Probe>();
    UI_CursorCtrl::instance->_anim.reset();  // the start list's cue
    frames(1);
  }
  Vec2 probeAt() { return screenOf("Probe"); }
  float roomAngle() { return TurnRoom::instance->tr_roomRoot->eulerAngles().y; }
  // A sideways drag that turns the room to its other half, and the turn's end.
  void turnRoom() {
    drag({420, 140}, {60, 140}, 20);
    seconds(0.7);
  }

  Probe* probe = nullptr;
};

}  // namespace hf::test
