// The three scenes as they ship, on a stepped clock: boot, title, a tap, the main scene; and the
// boot scene again, as after a language change, with the persistent objects kept or renewed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "device/files.h"
#include "device/input.h"
#include "device/preferences.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Game.h"
#include "hosted.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "widgets/widget_system.h"

namespace fs = std::filesystem;

namespace {

class SceneFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    data = fs::temp_directory_path() / ("halfturn-flow-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    hf::setDataFolder(data);
    hf::preferences().deleteAll();
    hf::preferences().setString("my.language", "en");
    hf::input().reset();
    hf::input().setScreenSize({540, 960});
    hf::WidgetSystem::of(runtime).setScreenSize({540, 960});
    Manager_Game::instance.reset();
    AudioCtrl::instance.reset();
  }
  void TearDown() override {
    Manager_Game::instance.reset();
    AudioCtrl::instance.reset();
    hf::preferences().deleteAll();
    hf::services::closeHosted();  // the services' file is in the folder about to go
    hf::setDataFolder({});
    fs::remove_all(data);
  }
  void seconds(double s) {
    for (int i = 0; i < int(s * 60); ++i)
      runtime.frame(1.0 / 60);
  }
  void tap(hf::Vec2 at) {
    hf::input().feed({hf::InputEvent::Kind::down, 0, at});
    seconds(1.0 / 60);
    hf::input().feed({hf::InputEvent::Kind::up, 0, at});
    seconds(1.0 / 60);
  }

  fs::path data;
  hf::Runtime runtime;
};

}  // namespace

TEST_F(SceneFlow, BootTitleTapAndTheMainSceneWithBothSaveFiles) {
  auto errors = hf::log::errorCount();
  runtime.loadScene("Start");
  seconds(0.5);
  ASSERT_EQ(runtime.sceneName(), "Title");
  ASSERT_TRUE(Manager_Game::instance);
  EXPECT_EQ(Manager_Game::instance->state, Manager_Game::PlayState::Title);
  seconds(5);  // the title animation ends and the prompt blinks
  tap({270, 480});
  seconds(0.45);
  EXPECT_EQ(runtime.sceneName(), "Title");  // still fading
  seconds(0.2);
  EXPECT_EQ(runtime.sceneName(), "Play");
  EXPECT_EQ(Manager_Game::instance->state, Manager_Game::PlayState::Menu);
  EXPECT_TRUE(fs::exists(data / "SaveData_Chpater"));
  EXPECT_TRUE(fs::exists(data / "SaveData_Stage"));
  EXPECT_EQ(hf::log::errorCount(), errors);
}

TEST_F(SceneFlow, TheBootSceneAgainRenewsTheGameStateAndKeepsTheSound) {
  runtime.loadScene("Start");
  seconds(0.5);
  ASSERT_TRUE(Manager_Game::instance && AudioCtrl::instance);
  Manager_Game* first = Manager_Game::instance.get();
  AudioCtrl* audio = AudioCtrl::instance.get();
  first->myChapter = 2;
  first->myStage = 9;
  runtime.loadScene("Start");  // as the language change does
  seconds(0.5);
  ASSERT_EQ(runtime.sceneName(), "Title");
  ASSERT_TRUE(Manager_Game::instance);
  EXPECT_NE(Manager_Game::instance.get(), first);
  EXPECT_EQ(Manager_Game::instance->myChapter, 0);
  EXPECT_EQ(Manager_Game::instance->myStage, 0);
  EXPECT_EQ(AudioCtrl::instance.get(), audio);  // the title's new copy destroyed itself
  EXPECT_EQ(runtime.findComponent<AudioCtrl>(true), audio);
}
