// The title scene as it ships: its pictures read through the game's loader, and the scene run on a
// stepped clock in each language and on short and tall screens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/log.h"
#include "device/files.h"
#include "device/preferences.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonDataGame.h"
#include "foundation/Manager_Game.h"
#include "hosted.h"
#include "motion/animation.h"
#include "render/camera_component.h"
#include "render/image.h"
#include "render/render_system.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "widgets/image_view.h"
#include "widgets/widget_system.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPictures = fs::path(HALFTURN_SOURCE_RESOURCES) / "Image" / "Title";

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int opaquePixels(const hf::Image& image) {
  int n = 0;
  for (std::size_t i = 3; i < image.rgba.size(); i += 4)
    n += image.rgba[i] > 200;
  return n;
}

// The loader draws no text, use, filter, clip, mask or pattern and reads colours only as #rrggbb
// and gradient stops only in percent; anything else comes out missing or black, silently.
TEST(TitlePictures, EveryPictureUsesOnlyWhatTheLoaderDrawsAndHasInk) {
  const std::regex forbidden("<(text|use|filter|clipPath|mask|pattern|image)\\b");
  const std::regex colour("(fill|stroke|stop-color)=\"(?!none\"|url\\(#)([^\"]*)\"");
  const std::regex hex("#[0-9A-Fa-f]{6}");
  const std::regex offset("offset=\"([^\"]*)\"");
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(kPictures)) {
    if (entry.path().extension() != ".svg") continue;
    ++pictures;
    std::string name = entry.path().filename().string();
    std::string svg = readText(entry.path());
    EXPECT_FALSE(std::regex_search(svg, forbidden)) << name;
    for (std::sregex_iterator it(svg.begin(), svg.end(), colour), end; it != end; ++it) {
      EXPECT_TRUE(std::regex_match((*it)[2].str(), hex)) << name << ": " << (*it)[0];
    }
    for (std::sregex_iterator it(svg.begin(), svg.end(), offset), end; it != end; ++it) {
      EXPECT_EQ((*it)[1].str().back(), '%') << name << ": " << (*it)[0];
    }
    hf::Image image = hf::readImage(entry.path().string());
    ASSERT_FALSE(image.empty()) << name;
    EXPECT_GT(opaquePixels(image), image.width * image.height / 400) << name << " is nearly empty";
  }
  EXPECT_GE(pictures, 12);
}

// A wordmark keeps clear of its edges, so no shadow or rim is cut off where the picture ends.
TEST(TitlePictures, WordmarksStayInsideTheirPictures) {
  for (const char* name : {"title_eng.svg", "title_kor.svg"}) {
    hf::Image image = hf::readImage((kPictures / name).string());
    ASSERT_FALSE(image.empty()) << name;
    int inkOnEdge = 0;
    for (int x = 0; x < image.width; ++x)
      inkOnEdge += image.at(x, 0)[3] + image.at(x, image.height - 1)[3] > 8;
    for (int y = 0; y < image.height; ++y)
      inkOnEdge += image.at(0, y)[3] + image.at(image.width - 1, y)[3] > 8;
    EXPECT_EQ(inkOnEdge, 0) << name;
  }
}

class TitleScene : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = fs::temp_directory_path() / ("halfturn-title-" + std::to_string(::getpid()));
    fs::create_directories(data_);
    hf::setDataFolder(data_);
    hf::preferences().deleteAll();
    AudioCtrl::instance.reset();
    Manager_Game::instance.reset();
    JsonDataGame::instance.reset();
  }
  void TearDown() override {
    hf::preferences().deleteAll();
    AudioCtrl::instance.reset();
    hf::services::closeHosted();  // the services' file is in the folder about to go
    hf::setDataFolder({});
    fs::remove_all(data_);
  }
  void open(const char* language, int width, int height) {
    hf::preferences().setString("my.language", language);
    hf::RenderSystem::of(runtime_).setScreenSize(width, height);
    hf::WidgetSystem::of(runtime_).setScreenSize({float(width), float(height)});
    errorsBefore_ = hf::log::errorCount();
    runtime_.loadScene("Title");
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      runtime_.frame(1.0 / 60);
  }
  bool shown(const char* path) {
    hf::Object* o = runtime_.find(path);
    return o && o->activeInHierarchy();
  }
  template <class T>
  T* component(const char* path) {
    hf::Object* o = runtime_.find(path);
    return o ? o->getComponent<T>() : nullptr;
  }

  hf::Runtime runtime_;
  fs::path data_;
  std::size_t errorsBefore_ = 0;
};

TEST_F(TitleScene, OpeningPlaysWholeBeforeThePromptBlinksAndTheTouchIsTaken) {
  open("en", 540, 960);
  auto* intro = component<hf::Animation>("Canvas/Title");
  ASSERT_NE(intro, nullptr);
  const hf::Clip* clip = intro->clip("title_intro");
  ASSERT_NE(clip, nullptr);
  EXPECT_GE(clip->length, 2.0f);
  EXPECT_LE(clip->length, 4.0f);

  int steps = 0;
  while (intro->isPlaying() && steps < 600) {
    EXPECT_FALSE(shown("Canvas/Touch"));
    EXPECT_FALSE(shown("Canvas/Prompt"));
    frames(1), ++steps;
  }
  EXPECT_NEAR(steps / 60.0, clip->length, 0.1);
  frames(1);
  EXPECT_TRUE(shown("Canvas/Touch"));
  // The prompt comes on as the opening ends, then is off and on for half a second each; looked
  // at in the middle of each half.
  frames(15);
  for (bool on : {true, false, true, false}) {
    EXPECT_EQ(shown("Canvas/Prompt"), on);
    frames(30);
  }
  // Everything faded in lands fully shown.
  EXPECT_FLOAT_EQ(component<hf::ImageView>("Canvas/Title/Rule")->color.a, 1.0f);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore_);
}

TEST_F(TitleScene, KoreanGetsItsOwnWordmarkAndEveryOtherLanguageTheLatinOne) {
  for (const char* language : {"kr", "en", "jp", "ru"}) {
    SCOPED_TRACE(language);
    open(language, 540, 960);
    auto* picture = component<hf::ImageView>("Canvas/Title/Wordmark/Picture");
    ASSERT_NE(picture, nullptr);
    std::string wanted = std::string(language) == "kr" ? "title_kor" : "title_eng";
    EXPECT_NE(picture->sprite.path.find(wanted), std::string::npos) << picture->sprite.path;
  }
}

TEST_F(TitleScene, TallScreensWidenTheCameraAndShortOnesKeepTheScenes) {
  struct Case {
    int width, height;
    float size;
  } cases[] = {{540, 1080, 35.0f},
               {540, 1260, 1260.0f / 540 * 17.5f},
               {600, 1020, 31.0f},
               {720, 960, 31.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    open("en", c.width, c.height);
    auto* camera = component<hf::Camera>("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_NEAR(camera->settings().orthographicSize, c.size, 1e-3);
  }
}

}  // namespace
