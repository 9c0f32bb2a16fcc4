#pragma once
// The real main scene, on a stepped clock, with taps through the interface as a finger would give
// them. The audio controller, which the title scene makes, is made here with silent sources.
#include <gtest/gtest.h>

#include <filesystem>

#include "../online/todays_gift.h"
#include "device/files.h"
#include "device/input.h"
#include "foundation/AudioCtrl.h"
#include "hosted.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "widgets/rect_transform.h"
#include "widgets/widget_system.h"

namespace hf::test {

class PlayScene : public ::testing::Test {
 protected:
  void SetUp() override {
    data = std::filesystem::temp_directory_path() / ("halfturn-play-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    setDataFolder(data);
    errorsBefore = log::errorCount();
    AudioCtrl::instance.reset();
    auto* audio = Object::create(runtime, "Audio");
    auto source = [&](const char* name) {
      auto* s = Object::create(runtime, name, audio)->addComponent<AudioSource>();
      s->setPlayOnAwake(false);
      return Ref<AudioSource>(s);
    };
    auto* ctrl = audio->addComponent<AudioCtrl>();
    ctrl->audioSource_ui = source("UI");
    ctrl->audioSource_sfx = source("SFX");
    ctrl->audioSource_effect = source("Effect");
    ctrl->audioSources_bgm = source("BGM");
    WidgetSystem::of(runtime).setScreenSize({540, 960});
    input().reset();
    input().setScreenSize({540, 960});
    if (!openDailyGift) takeTodaysGift();
    runtime.loadScene("Play");
    frames(2);
  }
  void TearDown() override {
    AudioCtrl::instance.reset();
    services::closeHosted();  // the services' file is in the folder about to go
    setDataFolder({});
    std::filesystem::remove_all(data);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      runtime.frame(1.0 / 60);
  }
  // A tap at the middle of an element, through the interface's input.
  void tap(const char* path) {
    Object* o = runtime.find(path);
    ASSERT_NE(o, nullptr) << path;
    auto* rect = o->getComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << path;
    WidgetSystem::of(runtime).layout();
    Vec2 c[4];
    rect->screenCorners(c);
    Vec2 at = (c[0] + c[2]) * 0.5f;

    input().feed({InputEvent::Kind::down, 0, at});
    frames(1);
    input().feed({InputEvent::Kind::up, 0, at});
    frames(1);
  }
  bool shown(const char* path) {
    Object* o = runtime.find(path);
    return o && o->activeInHierarchy();
  }

  std::filesystem::path data;
  Runtime runtime;
  std::size_t errorsBefore = 0;
  bool openDailyGift = false;  // set before SetUp to meet the gift as a day's first start does
};

}  // namespace hf::test
