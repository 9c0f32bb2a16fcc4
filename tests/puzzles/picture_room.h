#pragma once
// A puzzle room fixture drawn for real, at the phone's 540 x 960, for tests that judge what a
// mechanism looks like: the colour the picture shows at a screen point or at a point of an object.
//
// HALFTURN_PUZZLE_SHOTS, when set, names a folder that every picture a test takes is written to,
// as <name>.png, for a person to look at: for instance
//   HALFTURN_PUZZLE_SHOTS=$PWD/shots ctest --test-dir build -R Picture
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../render/render_fixture.h"
#include "render/camera_component.h"
#include "render/image.h"
#include "render/render_system.h"
#include "render/renderer.h"
#include "room/Touch_Control.h"

namespace hf::test {

// The render tests' context, made once and current for the rest of the run: a context of one
// test's own would leave none current once it went.
struct SharedContext : RenderTest {
  static HeadlessContext& get() {
    SetUpTestSuite();
    return *context_;
  }
};

// `Room` is the room fixture drawn (PuzzleRoom or one built on it).
template <class Room>
class PictureRoom : public Room {
 protected:
  void SetUp() override {
    HeadlessContext& context = SharedContext::get();
    ASSERT_TRUE(context.valid()) << context.error();
    RenderSystem::of(this->runtime).setScreenSize(540, 960);
    RenderSystem::of(this->runtime).startDrawing();
    Room::SetUp();
  }
  void TearDown() override {
    RenderSystem::of(this->runtime).stopDrawing();
    Room::TearDown();
  }
  // What the screen shows after one more frame, written to the shots folder as `name`.png when
  // one is named.
  Image picture(const std::string& name) {
    this->runtime.frame(1.0 / 60);
    Image image = RenderSystem::of(this->runtime).renderer()->readPixels();
    if (const char* dir = std::getenv("HALFTURN_PUZZLE_SHOTS")) {
      std::filesystem::create_directories(dir);
      std::filesystem::path file = std::filesystem::path(dir) / (name + ".png");
      EXPECT_TRUE(writePng(file.string(), image)) << file;
    }
    return image;
  }
  // The picture's colour at a screen point (origin at the bottom left).
  Vec3 color(const Image& image, Vec2 p) {
    const std::uint8_t* px = image.at(int(p.x), image.height - 1 - int(p.y));
    return Vec3(px[0], px[1], px[2]) / 255.0f;
  }
  // The picture's colour at a point of an object, given in the object's own coordinates.
  Vec3 color(const Image& image, const std::string& path, Vec3 local = Vec3(0)) {
    Vec3 world = this->at(path).transform().transformPoint(local);
    Vec3 p = Touch_Control::instance->camera_main->worldToScreenPoint(world);
    return color(image, Vec2(p));
  }
};

}  // namespace hf::test
