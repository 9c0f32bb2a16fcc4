// The scene components feeding the renderer through a runtime's frames.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "render/camera_component.h"
#include "render/light_component.h"
#include "render/mesh_renderer.h"
#include "render/render_settings.h"
#include "render/render_system.h"
#include "render_fixture.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"

namespace hf::test {
namespace {

// Runs a scene in a Runtime drawing at 120 by 120, with templates read from a temporary folder.
// The resources root and the templates are global state, so both are reset on the way in and out.
class SceneRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The process id keeps test processes running side by side apart; tests within one process
    // reuse the folder in turn.
    dir_ = std::filesystem::temp_directory_path() /
           ("halfturn-render-scene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    previousRoot_ = resourcesRoot();
    setResourcesRoot(dir_.string());
    templates().clear();
    runtime = std::make_unique<Runtime>();
    system().setScreenSize(120, 120);
    system().startDrawing();
  }
  void TearDown() override {
    // Drawing stops while the runtime still exists, because system() is reached through it. The
    // base TearDown comes last so that errors logged by these steps are still counted.
    system().stopDrawing();
    runtime.reset();
    setResourcesRoot(previousRoot_);
    templates().clear();
    std::filesystem::remove_all(dir_);
    RenderTest::TearDown();
  }
  RenderSystem& system() { return RenderSystem::of(*runtime); }
  // Reads from the RenderSystem's renderer, not from the one RenderTest created.
  Image frame() {
    runtime->frame(1.0 / 60);
    return system().renderer()->readPixels();
  }

  std::unique_ptr<Runtime> runtime;
  std::filesystem::path dir_;
  std::string previousRoot_;
};

TEST_F(SceneRenderTest, TemplateSceneDrawsAndFollowsActiveStateLayersAndMaterials) {
  // The temporary stream closes at the end of this statement, so the file is complete before
  // instantiate loads it.
  std::ofstream(dir_ / "stage.lua") << R"(
    return { name = "Stage", children = {
      { name = "Eye", position = {0, 0, -10},
        components = { { type = "Camera", orthographic = true, orthographicSize = 3,
                         backgroundColor = "#000000", cullingMask = -1 } } },
      { name = "Sun", rotation = {50, 30, 0},
        components = { { type = "Light", kind = 0, intensity = 0.8, shadows = 2 } } },
      { name = "Settings", components = { { type = "RenderSettings", background = "#000000" } } },
      { name = "Box", components = { { type = "MeshRenderer", color = "#ff0000", unlit = true } } },
    } })";
  Object* stage = instantiate(*runtime, "stage");
  ASSERT_NE(stage, nullptr);
  Object* box = stage->find("Box");
  box->getComponent<MeshRenderer>()->setMeshData(roundedBox({2, 2, 2}, 0.05f));
  const CameraDesc camera = stage->find("Eye")->getComponent<Camera>()->desc();

  // The box reaches from -1 to 1, so z = -1 is its face towards the eye. The eye never moves in
  // this test, so the description taken above stays valid for every sample.
  auto centre = [&](const Image& p) { return rgbAt(p, camera, {0, 0, -1}); };
  EXPECT_GT(centre(frame()).r, 0.5f);
  frame();
  EXPECT_FALSE(system().renderer()->stats().viewDrawn) << "nothing moved";

  box->setActive(false);
  EXPECT_LT(centre(frame()).r, 0.1f);
  box->setActive(true);
  EXPECT_GT(centre(frame()).r, 0.5f);
  // No frame runs between these two calls, so the box must come back although its hidden state was
  // never drawn.
  stage->setActive(false);
  stage->setActive(true);
  EXPECT_GT(centre(frame()).r, 0.5f) << "shown again with its parent";

  // The camera drops layer 6: an object moved there leaves the picture.
  stage->find("Eye")->getComponent<Camera>()->settings().layerMask = ~(1u << 6);
  box->setLayer(6);
  EXPECT_LT(centre(frame()).r, 0.1f);
  // The mask still lets layer 0 through, so the box is visible again for the steps below.
  box->setLayer(0);

  // Materials are the object's own: a copy keeps its colour when the original changes.
  // The mesh came from code, not data, so the copy is given it the same way.
  Object* copy = instantiateCopy(*box, stage);
  // At x 2.5 the copy spans 1.5 to 3.5, clear of the box's -1 to 1, and its centre is still inside
  // the 3 units the view reaches sideways.
  copy->transform().setPosition({2.5f, 0, 0});
  copy->getComponent<MeshRenderer>()->setMesh(box->getComponent<MeshRenderer>()->mesh());
  box->getComponent<MeshRenderer>()->material().baseColor = Color(0, 0, 1);
  Image p = frame();
  EXPECT_GT(centre(p).b, 0.5f);
  EXPECT_GT(rgbAt(p, camera, {2.5f, 0, -1}).r, 0.5f);

  // A moved transform reaches the picture.
  box->transform().setPosition({0, 2, 0});
  // The box now spans y 1 to 3, so the sample at y 0 passes below it.
  EXPECT_LT(centre(frame()).b, 0.1f);

  destroy(copy);
  frame();
  EXPECT_LT(rgbAt(frame(), camera, {2.5f, 0, -1}).r, 0.1f) << "destroyed";
}

TEST_F(SceneRenderTest, CameraComponentRaysUseTheScreenAndInterfacePaintersDrawInOrder) {
  Object* eye = Object::create(*runtime, "Eye");
  eye->transform().setPosition({0, 0, -10});
  Camera* camera = eye->addComponent<Camera>();
  // Two units up and two down over 120 pixels make 30 pixels a unit, which the ray and point
  // checks below rely on.
  camera->settings().orthographicSize = 2;
  int first = system().addPainter([](Batch2D& b) { b.fill({0, 0, 60, 60}, Color(1, 0, 0)); });
  // Rectangles are x, y, width, height. The two overlap from 30 to 60, so pixel (45, 45) tells
  // their order, while (10, 10) belongs to the first alone and shows its removal.
  system().addPainter([](Batch2D& b) { b.fill({30, 30, 60, 60}, Color(0, 1, 0)); });
  Image p = frame();
  EXPECT_GT(rgb(p, 10, 10).r, 0.9f);
  EXPECT_GT(rgb(p, 45, 45).g, 0.9f) << "the later painter is on top";
  system().removePainter(first);
  EXPECT_LT(rgb(frame(), 10, 10).r, 0.5f) << "the camera's clear colour again";

  // The screen's top edge is 2 units up, its centre straight ahead.
  Ray top = camera->screenPointToRay({60, 120});
  // Orthographic rays are parallel: the height on the screen moves the origin and leaves the
  // direction along +z.
  EXPECT_NEAR(top.origin.y, 2, 1e-3f);
  EXPECT_NEAR(top.direction.z, 1, 1e-5f);
  // x and y are pixels and z is the distance ahead of the eye, here from -10 to 0.
  Vec3 s = camera->worldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(s.x, 60, 1e-3f);
  EXPECT_NEAR(s.y, 60, 1e-3f);
  EXPECT_NEAR(s.z, 10, 1e-3f);
}

}  // namespace
}  // namespace hf::test
