#pragma once
// A runtime drawing through the headless renderer, with a camera looking along +z at the origin
// from 10 units away (orthographic, `kHalfHeight` units up and down) over a dark background: for
// tests of what components draw in the 3D view. Its resources folder is a fresh temporary one.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "render/camera_component.h"
#include "render/render_system.h"
#include "render_fixture.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"

namespace hf::test {

class ScenePictureTest : public RenderTest {
 protected:
  static constexpr int kSize = 160;
  static constexpr float kHalfHeight = 2;

  void SetUp() override {
    RenderTest::SetUp();
    resources =
        std::filesystem::temp_directory_path() / ("halfturn-fx-" + std::to_string(::getpid()));
    std::filesystem::create_directories(resources);
    previousRoot_ = resourcesRoot();
    setResourcesRoot(resources.string());
    runtime = std::make_unique<Runtime>();
    Quality q;
    q.renderScale = 1;
    system().setQuality(q);
    system().setScreenSize(kSize, kSize);
    system().startDrawing();
    Object* eye = Object::create(*runtime, "Eye");
    eye->transform().setPosition({0, 0, -10});
    camera = eye->addComponent<Camera>();
    camera->settings().orthographicSize = kHalfHeight;
    camera->settings().clearColor = Color::hex("#1b2430");
  }
  void TearDown() override {
    system().stopDrawing();
    runtime.reset();
    setResourcesRoot(previousRoot_);
    std::filesystem::remove_all(resources);
    RenderTest::TearDown();
  }
  RenderSystem& system() { return RenderSystem::of(*runtime); }

  // Writes a file under the resources folder.
  void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((resources / path).parent_path());
    std::ofstream(resources / path) << text;
  }
  // Builds an object from a template tree given as JSON text.
  Object* make(const std::string& json) {
    return instantiate(*runtime, Json::parse(json), nullptr, "test");
  }
  Image frame(double dt = 1.0 / 60) {
    runtime->frame(dt);
    return system().renderer()->readPixels();
  }
  // HALFTURN_RENDER_DUMP=folder keeps the picture there for a look.
  static void keep(const Image& picture, const std::string& name) {
    if (const char* folder = std::getenv("HALFTURN_RENDER_DUMP")) {
      writePng(std::string(folder) + "/" + name + ".png", picture);
    }
  }
  // The pixel under a point of the z = 0 plane.
  Vec3 at(const Image& p, Vec2 world) const { return rgbAt(p, camera->desc(), Vec3(world, 0)); }
  // Pixels brighter than the background by more than `margin` in a box of world units.
  int lit(const Image& p, Vec2 min, Vec2 max, float margin = 0.08f) const {
    Vec3 lo = worldToScreen(camera->desc(), Vec3(min, 0), Vec2(kSize));
    Vec3 hi = worldToScreen(camera->desc(), Vec3(max, 0), Vec2(kSize));
    float back = brightness(p, 0, 0);
    int n = 0;
    for (int y = int(lo.y); y < int(hi.y); ++y) {
      for (int x = int(lo.x); x < int(hi.x); ++x)
        n += brightness(p, x, y) > back + margin;
    }
    return n;
  }

  std::unique_ptr<Runtime> runtime;
  Camera* camera = nullptr;
  std::filesystem::path resources;

 private:
  std::string previousRoot_;
};

}  // namespace hf::test
