// The kit's props in a corner of a room, in the room view's camera and light. Loading the
// template checks every prop against the components' fields; HALFTURN_PROPS_SHOT=file.png writes
// the picture (with the room's occlusion bake, which the look relies on) to be judged by eye.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../render/render_fixture.h"
#include "core/log.h"
#include "render/geometry/bake.h"
#include "render/geometry/shape.h"
#include "render/mesh_renderer.h"
#include "render/render_system.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"

namespace hf::test {
namespace {

// A room's back half: the shell (floor and two walls, which rooms get from elsewhere), the
// dressing of both walls and the props, arranged as the look's study.
const char* kPreview = R"lua(
local S = require "kit.shape"
local props = require "kit.props.all"
local c = require("kit.palettes").study

local seams = {}
for i = 1, 19 do
  local x = -12 + 1.2 * i
  seams[#seams + 1] = S.box({ 0.06, 0.02, 24 }, { x, 0.0, 0 }, 0.01)
  for j = 0, 2 do
    local z = -12 + ((i * 7 + j * 9) % 24)
    seams[#seams + 1] = S.box({ 1.2, 0.02, 0.06 }, { x + 0.6, 0.0, z }, 0.01)
  end
end

local shell = {
  name = "Shell",
  children = {
    S.part("Seams", S.wood(c.floorSeam), seams),
    S.part("Floor", S.wood(c.floor), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.4, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("LeftWall", S.paint(c.wall, 0.2), {
      S.box({ 0.6, 19.4, 24.6 }, { 12.3, 9.6, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("RightWall", S.paint(c.wall, 0.2), {
      S.box({ 24.6, 19.4, 0.6 }, { -0.3, 9.6, -12.3 }, 0.12, { subdivide = 0.55 }) }),
  },
}

local shelves = require "kit.props.shelves"
local shelfY = shelves.shelfHeights {}

-- The left wall: the door with clocks over it, a sconce and a picture, the bookcase with Tock.
local left = {
  props.dressing { wall = "left", gaps = { { from = -9.9, to = -3.1, top = 13 } } },
  props.door { wall = "left", along = -6.5 },
  props.plateClock { wall = "left", along = -9.9, height = 15.2, radius = 0.8, time = { 9, 0 } },
  props.plateClock { wall = "left", along = -7.4, height = 15.5, radius = 0.8, wood = true,
                     time = { 1, 20 } },
  props.plateClock { wall = "left", along = -4.9, height = 15.2, radius = 0.8, time = { 5, 45 } },
  props.wallLamp { wall = "left", along = -1.4, height = 10.4 },
  props.picture { wall = "left", along = -1.2, height = 6.8, size = { 2, 2.6 }, motif = "diamond",
                  wood = true },
  props.picture { wall = "left", along = -1.2, height = 14.6, size = { 2.6, 2.2 } },
  props.bookcase { wall = "left", along = 4.3, seed = 3, keep = { [3] = { { -3.9, -2.3 } } },
    children = {
      props.mantelClock { position = { -3.1, shelfY[3], -0.2 }, width = 1.3 },
      props.tock { position = { -2, 13.7, -0.1 }, turn = 25 },
      props.pottedPlant { position = { 2.6, 13.7, 0 }, kind = "trailing", size = 0.75 },
      props.vase { position = { 0.9, 13.7, 0.2 }, height = 1.3, shape = 2 },
    } },
}

-- The right wall: the clock with its pendulum, the window over the desk, the plant and frames.
local right = {
  props.dressing { wall = "right", gaps = { { from = -0.6, to = 5.6, bottom = 4.9, top = 14.4 } } },
  props.wallClock { wall = "right", along = -7.2, height = 13.2, time = { 10, 10 } },
  props.window { wall = "right", along = 2.5, height = 5.6, curtainLength = 9.2,
                 patch = { near = 9, far = 15, lift = 0.2 } },
  props.desk { wall = "right", along = 1.2, pull = 1.4, children = {
    props.tableLamp { position = { -3.6, 5.2, 0.6 } },
    props.papers { position = { 0.2, 5.2, -0.6 }, turn = 8 },
    props.hourglass { position = { 3.6, 5.2, 0.7 } },
    props.gear { position = { 1.8, 5.2, -1.2 }, radius = 0.35 },
    props.gear { position = { 2.4, 5.2, -0.9 }, radius = 0.25, teeth = 8 },
    props.bookStack { position = { -1.9, 5.2, 1 }, count = 2, seed = 9 },
  } },
  props.chair { position = { -0.6, 0, -6.2 }, turn = 8 },
  props.pottedPlant { position = { -9.3, 0, -9.4 }, kind = "leafy", size = 1.5 },
  props.picture { wall = "right", along = 10, height = 12.5, size = { 1.6, 2 }, motif = "moon" },
  props.picture { wall = "right", along = 10, height = 9.6, size = { 1.5, 1.5 },
                  motif = "diamond" },
}

-- The floor: the rug, the armchair, a side table, the globe, the chest and the hidden gold.
local floor = {
  props.roundRug { position = { 0.5, 0, 1 } },
  props.doormat { position = { 9.6, 0, 6.5 }, turn = 90 },
  props.armchair { position = { 5.2, 0, -5.2 }, turn = 140 },
  props.sideTable { position = { 2, 0, 9.2 }, children = {
    props.teapot { position = { 0.3, 2.9, 0.2 }, turn = 40 },
    props.cup { position = { -0.7, 2.9, -0.6 } },
  } },
  props.globe { position = { 7.6, 0, 9.6 } },
  props.bookStack { position = { 9.6, 0, 1.4 }, count = 4, seed = 2, turn = 20 },
  props.chest { position = { -8.4, 0, -3.6 }, turn = 200 },
  props.goldBag { position = { -10.3, 0, -5.9 }, turn = 40 },
  props.gear { position = { -1.5, 0, 9.5 }, radius = 0.4 },
}

local children = {
  { name = "Camera", position = { -36.7, 36.6, 36.7 }, rotation = { 30, 135, 0 },
    components = { { type = "Camera", orthographic = true, orthographicSize = 32,
                     farClipPlane = 200, backgroundColor = "#1B2430" } } },
  { name = "Sun", rotation = { 51.3, 151.4, 0 },
    components = { { type = "Light", kind = 0, intensity = 0.62, shadows = 2 } } },
  { name = "Settings", components = { { type = "RenderSettings", background = "#1B2430" } } },
  shell,
}
S.append(children, left, right, floor)
return { name = "Preview", children = children }
)lua";

class PropsPreview : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    file_ = std::filesystem::temp_directory_path() /
            ("halfturn-props-preview-" + std::to_string(::getpid()) + ".lua");
    std::ofstream(file_) << kPreview;
    previousRoot_ = resourcesRoot();
    setResourcesRoot(HALFTURN_SOURCE_RESOURCES);
    runtime = std::make_unique<Runtime>();
    system().startDrawing();
  }
  void TearDown() override {
    system().stopDrawing();
    runtime.reset();
    setResourcesRoot(previousRoot_);
    std::filesystem::remove(file_);
    RenderTest::TearDown();
  }
  RenderSystem& system() { return RenderSystem::of(*runtime); }

  std::unique_ptr<Runtime> runtime;
  std::filesystem::path file_;
  std::string previousRoot_;
};

// The shapes of an object's MeshRenderer, as its template gave them.
Json shapeOf(const Object& object) {
  Json tree = serialize(object);
  for (const Json& c : tree["components"])
    if (c.value("type", "") == "MeshRenderer") return c.value("shape", Json());
  return Json();
}

// Bakes occlusion and bounce light into every opaque mesh of the tree, all in world space, as a
// room is baked before it is shown.
void bakeAll(Object& root) {
  std::vector<MeshRenderer*> renderers = root.getComponentsInChildren<MeshRenderer>();
  std::vector<MeshData> local, world;
  std::vector<MeshRenderer*> baked;
  for (MeshRenderer* r : renderers) {
    Json shape = shapeOf(r->object());
    if (shape.is_null() || r->material().blend != BlendMode::opaque) continue;
    std::vector<geometry::Shape> parts;
    if (shape.is_array()) {
      for (const Json& s : shape)
        parts.push_back(geometry::parseShape(s));
    } else {
      parts.push_back(geometry::parseShape(shape));
    }
    local.push_back(geometry::build(parts));
    world.push_back(local.back());
    transform(world.back(), r->transform().localToWorld());
    baked.push_back(r);
  }
  std::vector<geometry::BakeMesh> meshes;
  for (std::size_t i = 0; i < world.size(); ++i) {
    Color c = baked[i]->material().baseColor;
    meshes.push_back({&world[i], Vec3(c.r, c.g, c.b)});
  }
  geometry::BakeStats stats = geometry::bake(meshes);
  log::info("baked {} meshes, {} triangles, {} vertices in {:.2f} s", meshes.size(),
            stats.triangles, stats.vertices, stats.seconds);
  for (std::size_t i = 0; i < baked.size(); ++i) {
    local[i].colors = world[i].colors;
    baked[i]->setMeshData(local[i]);
  }
}

TEST_F(PropsPreview, PropsLoadAndDrawInTheRoomView) {
  std::vector<TemplateError> errors;
  Json tree = Templates::evaluate(file_.string(), HALFTURN_SOURCE_RESOURCES, errors);
  for (const TemplateError& e : errors)
    ADD_FAILURE() << e.text();
  ASSERT_TRUE(errors.empty());
  Object* room = instantiate(*runtime, tree, nullptr, file_.string(), &errors);
  for (const TemplateError& e : errors)
    ADD_FAILURE() << e.text();
  ASSERT_NE(room, nullptr);

  // HALFTURN_PROPS_SHOT_SCALE=2 draws the picture at twice the phone's size, to look closer.
  const char* shot = std::getenv("HALFTURN_PROPS_SHOT");
  const char* scale = std::getenv("HALFTURN_PROPS_SHOT_SCALE");
  int k = scale ? std::max(1, std::atoi(scale)) : 1;
  system().setScreenSize(540 * k, 960 * k);
  if (shot) bakeAll(*room);
  Quality q;
  q.renderScale = 1;
  system().setQuality(q);
  runtime->frame(1.0 / 60);
  Image picture = system().renderer()->readPixels();
  EXPECT_GT(system().renderer()->stats().triangles, 20000u) << "the props are drawn";
  // The middle of the picture shows the room, not the background.
  EXPECT_GT(brightness(picture, picture.width / 2, picture.height * 54 / 100),
            brightness(picture, 10, 10) + 0.05f);
  if (shot) EXPECT_TRUE(writePng(shot, picture));
}

}  // namespace
}  // namespace hf::test
