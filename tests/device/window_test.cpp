/*
 * Checks what opening a window does when no display can be reached: a normal window fails with a
 * readable message, while offscreen rendering still yields a working OpenGL ES context. The
 * fixture removes the display variables first, so both results hold on a desktop machine too.
 */
#include "device/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace hf;

namespace {

// Takes the display away for the test.
class NoDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      // The optional stays empty for a variable that was unset, and TearDown then leaves it unset.
      if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
      ::unsetenv(kNames[i]);
    }
  }
  void TearDown() override {
    for (int i = 0; i < 2; ++i)
      if (saved_[i]) ::setenv(kNames[i], saved_[i]->c_str(), 1);
  }
  static constexpr const char* kNames[2] = {"DISPLAY", "WAYLAND_DISPLAY"};
  std::optional<std::string> saved_[2];
};

}  // namespace

TEST_F(NoDisplay, AWindowSaysThereIsNoDisplay) {
  std::string error;
  EXPECT_EQ(Window::open({}, error), nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  EXPECT_NE(error.find("desktop"), std::string::npos) << error;
}

// The software rasteriser gives an OpenGL ES context with no display at all.
TEST_F(NoDisplay, OffscreenRenderingOpensAnEsContextOfTheScreensSize) {
  WindowConfig config;
  config.offscreen = true;
  // Asks for more samples than the window grants; the result must be four at most.
  config.samples = 8;
  std::string error;
  auto window = Window::open(config, error);
  ASSERT_NE(window, nullptr) << error;
  EXPECT_TRUE(window->offscreen());
  EXPECT_LE(window->samples(), 4);
  EXPECT_EQ(window->screenSize(), Vec2(540, 960));
  const Letterbox& box = window->letterbox();
  // The drawable has the screen's own size, so there are no bars.
  EXPECT_EQ((std::vector<int>{box.viewX, box.viewY, box.viewWidth, box.viewHeight}),
            (std::vector<int>{0, 0, 540, 960}));
  EXPECT_NE(window->describeContext().find("OpenGL ES"), std::string::npos)
      << window->describeContext();
  window->present();
}
