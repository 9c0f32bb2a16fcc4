// The kit's props in a corner of a room, in the room view's camera and light. Loading the
// template checks every prop against the components' fields; HALFTURN_PROPS_SHOT=file.png writes
// the picture (with the room's occlusion bake, which the look relies on) to be judged by eye.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../render/render_fixture.h"
#include "core/log.h"
#include "render/geometry/bake.h"
#include "render/geometry/shape.h"
#include "render/mesh.h"
#include "render/mesh_renderer.h"
#include "render/render_system.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"

namespace hf::test {
namespace {

// What every preview room shares: the camera, the light and a shell (a floor and two walls, which
// rooms get from elsewhere) in the palette `c`. `opened` (set before this text) asks the room to
// open what opens. The room's text follows and returns the tree.
const char* kCommon = R"lua(
local S = require "kit.shape"
local props = require "kit.props.all"
local palettes = require "kit.palettes"

local function room(c, things)
  local seams = {}
  for i = 1, 19 do
    local x = -12 + 1.2 * i
    seams[#seams + 1] = S.box({ 0.06, 0.02, 24 }, { x, 0.0, 0 }, 0.01)
    for j = 0, 2 do
      local z = -12 + ((i * 7 + j * 9) % 24)
      seams[#seams + 1] = S.box({ 1.2, 0.02, 0.06 }, { x + 0.6, 0.0, z }, 0.01)
    end
  end
  local children = {
    { name = "Camera", position = { -36.7, 36.6, 36.7 }, rotation = { 30, 135, 0 },
      components = { { type = "Camera", orthographic = true, orthographicSize = 32,
                       farClipPlane = 200, backgroundColor = "#1B2430" } } },
    { name = "Sun", rotation = { 51.3, 151.4, 0 },
      components = { { type = "Light", kind = 0, intensity = 0.62, shadows = 2 } } },
    { name = "Settings", components = { { type = "RenderSettings", background = "#1B2430" } } },
    { name = "Shell", children = {
      S.part("Seams", S.wood(c.floorSeam), seams),
      S.part("Floor", S.wood(c.floor), {
        S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.4, 0.3 }, 0.12, { subdivide = 0.55 }) }),
      S.part("LeftWall", S.paint(c.wall, 0.2), {
        S.box({ 0.6, 19.4, 24.6 }, { 12.3, 9.6, 0.3 }, 0.12, { subdivide = 0.55 }) }),
      S.part("RightWall", S.paint(c.wall, 0.2), {
        S.box({ 24.6, 19.4, 0.6 }, { -0.3, 9.6, -12.3 }, 0.12, { subdivide = 0.55 }) }),
    } },
  }
  return { name = "Preview", children = S.append(children, things) }
end
)lua";

// The look's study, its back half: fifteen and more props on each wall and the floor between.
const char* kStudy = R"lua(
local c = palettes.study
local shelves = require "kit.props.shelves"
local shelfY = shelves.shelfHeights {}

-- The left wall: the door with clocks over it, a sconce and a picture, the bookcase with Tock.
local left = {
  props.dressing { wall = "left", gaps = { { from = -9.9, to = -3.1, top = 13 } } },
  props.door { wall = "left", along = -6.5, open = opened and 75 or 0 },
  props.plateClock { wall = "left", along = -9.9, height = 15.2, radius = 0.8, time = { 9, 0 } },
  props.plateClock { wall = "left", along = -7.4, height = 15.5, radius = 0.8, wood = true,
                     time = { 1, 20 } },
  props.plateClock { wall = "left", along = -4.9, height = 15.2, radius = 0.8, time = { 5, 45 } },
  props.wallLamp { wall = "left", along = -1.4, height = 10.4 },
  props.picture { wall = "left", along = -1.2, height = 6.8, size = { 2, 2.6 }, motif = "diamond",
                  wood = true },
  props.picture { wall = "left", along = -1.2, height = 14.6, size = { 2.6, 2.2 } },
  props.bookcase { wall = "left", along = 4.3, seed = 3, keep = { [3] = { { -3.9, -2.3 } } },
                   open = opened and 70 or 0,
    children = {
      props.mantelClock { position = { -3.1, shelfY[3], -0.2 }, width = 1.3 },
      props.tock { position = { -2, 13.7, -0.1 }, turn = 25, look = opened and -40 or 0,
                   wings = opened and 35 or 0 },
      props.pottedPlant { position = { 2.7, 13.7, -0.55 }, kind = "trailing", size = 0.75,
                         spill = { toward = 0, reach = 1.05, drop = 3.2 } },
      props.vase { position = { 0.9, 13.7, 0.2 }, size = 1.3, shape = 2 },
    } },
}

-- The right wall: the clock with its pendulum, the window over the desk, the plant and frames.
local right = {
  props.dressing { wall = "right", gaps = { { from = -0.6, to = 5.6, bottom = 4.9, top = 14.4 } } },
  props.wallClock { wall = "right", along = -7.2, height = 13.6, time = { 10, 10 } },
  props.window { wall = "right", along = 2.5, height = 5.6, curtainLength = 9.2,
                 patch = { near = 9, far = 15, lift = 0.2 } },
  props.desk { wall = "right", along = 1.2, pull = opened and { 1.6, 2.2, 0 } or 1.4, children = {
    props.tableLamp { position = { -3.6, 5.2, 0.6 } },
    props.papers { position = { 0.2, 5.24, -0.6 }, turn = 8 },
    props.hourglass { position = { 3.6, 5.2, 0.7 } },
    props.gear { position = { 1.8, 5.2, -1.2 }, radius = 0.35 },
    props.gear { position = { 2.4, 5.2, -0.9 }, radius = 0.25, teeth = 8 },
    props.bookStack { position = { -1.9, 5.2, 1 }, count = 2, seed = 9 },
  } },
  props.chair { position = { -0.6, 0, -6.2 }, turn = 8 },
  props.cabinet { wall = "right", along = -8.6, size = { 4.4, 4.6, 2.6 }, pull = opened and 1.2,
    children = {
      props.candle { position = { -1.3, 4.6, 0.2 }, lit = true },
      props.vase { position = { 1.2, 4.6, 0.1 }, size = 1.6, shape = 3, color = c.accent2 },
    } },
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
  props.chest { position = { -8.4, 0, -3.6 }, turn = 200, open = opened and 100 or 0 },
  props.goldBag { position = { -10.3, 0, -5.9 }, turn = 40 },
  props.gear { position = { -1.5, 0, 9.5 }, radius = 0.4 },
}

return room(c, S.append({}, left, right, floor))
)lua";

// The entrance hall in its own palette, with the props the study leaves out.
// A gallery of the museum: its floor, plinths, cases, barrier, spotlights, labels and seats.
const char* kMuseum = R"lua(
local museum = require "kit.props.museum"
local c = museum.palette
return room(c, {
  museum.floor { palette = c },
  props.dressing { palette = c, wall = "left", wainscot = 4.4 },
  props.dressing { palette = c, wall = "right", wainscot = 4.4 },
  museum.spotTrack { wall = "left", height = 17.6, from = -10, to = 10,
                     spots = { { along = -6, reach = 4 }, { along = 1, reach = 6, radius = 2.4 },
                               { along = 7, reach = 3 } } },
  museum.spotTrack { wall = "right", height = 17.6, from = -10, to = 10,
                     spots = { { along = -5, reach = 6 }, { along = 4, reach = 2.5 } } },
  props.picture { palette = c, wall = "right", along = 4, height = 10, size = { 4, 5 },
                  motif = "moon" },
  museum.label { wall = "right", along = 6.6, height = 8.2, number = "14" },
  museum.case { wall = "left", along = -6, size = { 5, 2.4, 2.4 }, children = {
    props.vase { position = { -1.2, 3.4, 0 }, size = 1.2, shape = 2 },
    props.gear { position = { 1.2, 3.4, 0 }, radius = 0.5 },
  } },
  museum.label { wall = "left", along = -2.6, height = 4.6, number = "7" },
  museum.plinth { position = { -1, 0, -5 }, children = {
    props.vase { position = { 0, 3.6, 0 }, size = 2, shape = 3, color = c.rope },
  } },
  museum.ropeBarrier { position = { -1, 0, -1.6 }, length = 5, posts = 3 },
  museum.bench { position = { 3, 0, 3 }, length = 5 },
  museum.attendantChair { position = { -8.5, 0, -9 }, turn = 200 },
})
)lua";

// Aboard the ship: planked sides between their frames, the deck, portholes and the sea light,
// a pin rail, a life ring, lamps in gimbals, a rope coil and a cleat.
const char* kShip = R"lua(
local ship = require "kit.props.ship"
local c = ship.palette
return room(c, {
  ship.deck { palette = c },
  ship.walls { palette = c, frames = { -9, -3, 3, 9 } },
  ship.porthole { wall = "left", along = 0, height = 9 },
  ship.porthole { wall = "left", along = 6, height = 9, view = "harbour" },
  ship.seaLight { wall = "left", from = -4, to = 10 },
  ship.gimbalLamp { wall = "left", along = -6, height = 10 },
  ship.pinRail { wall = "left", along = -6, height = 5, pins = 5 },
  ship.porthole { wall = "right", along = 0, height = 9, view = "storm", radius = 1.5 },
  ship.seaLight { wall = "right", from = -6, to = 6 },
  ship.lifeRing { wall = "right", along = 6, height = 8 },
  ship.gimbalLamp { wall = "right", along = -6, height = 10, still = true },
  ship.ropeCoil { position = { 4, 0, -6 } },
  ship.cleat { position = { 7, 0, -8 }, turn = 30 },
})
)lua";

// In the tower: stone walls between timber posts, flags underfoot, a window on the town at dusk,
// the clock's train turning, a lone wheel and a lantern; a limewashed wall on the right.
const char* kTower = R"lua(
local tower = require "kit.props.tower"
local c = tower.palette
return room(c, {
  tower.floor { palette = c },
  tower.walls { palette = c, leftPosts = { -10, 9 }, rightPosts = { -9 }, band = 13,
                leftGaps = { { from = -2.9, to = 2.9, bottom = 4.4, top = 14.6 } } },
  tower.window { wall = "left", along = 0, height = 5, hour = "dusk" },
  tower.lantern { wall = "left", along = -6, height = 9 },
  tower.works { wall = "right", along = -2, height = 1.5 },
  tower.gear { wall = "right", along = 7, height = 11, radius = 1.6, spin = true },
  tower.window { wall = "left", along = 7, height = 6, size = { 2.4, 5.4 }, hour = "night" },
})
)lua";

// Runs as the tail of a chunk that starts with the `opened` line and kCommon, which is where
// `room`, `props` and `palettes` come from. It must end by returning the tree that `room` builds.
// The scene list below gives the hall only with `opened` false, so its door and chest stay at 0
// here.
const char* kHall = R"lua(
local c = palettes.hall
local shelves = require "kit.props.shelves"
return room(c, {
  props.dressing { palette = c, wall = "left", pattern = "diamonds", wainscot = 5.2,
                   gaps = { { from = -3, to = 3, bottom = 6.4, top = 14.6 } } },
  props.window { palette = c, wall = "left", along = 0, height = 6.8, size = { 5, 7.4 },
                 arched = false, curtains = false, patch = { near = 6, far = 12, shift = -2 } },
  props.wallShelf { palette = c, wall = "left", along = 7, height = 9.5, size = { 5, 0.2, 1.2 },
                    books = true,
                    children = {
                      props.tock { position = { 1.6, 0.1, 0.05 }, perch = "none", turn = -10 },
                    } },
  props.cabinet { palette = c, wall = "left", along = 7, size = { 5.6, 4.2, 2.4 }, drawers = 2,
                  pullKind = "knob", children = {
                    props.cup { palette = c, position = { -1.6, 4.2, 0.2 } },
                    props.candle { palette = c, position = { 1.8, 4.2, 0.3 } },
                  } },
  props.floorLamp { palette = c, position = { 8.8, 0, -2.9 } },
  props.picture { palette = c, wall = "left", along = -7.5, height = 11, size = { 3, 2.4 },
                  motif = "mountain", wood = true, tap = true },
  props.pottedPlant { palette = c, position = { 9.8, 0, 9.6 }, kind = "fern", size = 1.2 },

  props.dressing { palette = c, wall = "right", pattern = "dots", wainscot = 5.2,
                   gaps = { { from = 1.2, to = 8.2, top = 13.2 } } },
  props.door { palette = c, wall = "right", along = 4.7, hinge = "right", handle = "knob",
               columns = 1, rowWeights = { 1, 1, 1.4 }, open = opened and 60 or 0 },
  props.plateClock { palette = c, wall = "right", along = 4.7, height = 15.6, radius = 1.1,
                     figures = "digits", time = { 7, 35 } },
  props.picture { palette = c, wall = "right", along = -5, height = 11.5, size = { 2.2, 2.8 },
                  motif = "flower" },
  props.bookcase { palette = c, wall = "right", along = -6.5, size = { 5.5, 9, 2.2 },
                   shelves = 3, cupboard = false, seed = 8 },
  props.pottedPlant { palette = c, position = { -9.8, 0, -10 }, kind = "round", size = 1.1 },

  props.rug { palette = c, position = { -1, 0, 0.5 }, size = { 11, 7.5 }, turn = 90 },
  props.table { palette = c, position = { -1, 0, 0.5 }, size = { 6.4, 4.6, 3.8 }, cloth = c.cream,
                children = {
                  props.teapot { palette = c, position = { -1.4, 4.6, 0 }, color = c.accent },
                  props.cup { palette = c, position = { 0.6, 4.6, 0.8 } },
                  props.cup { palette = c, position = { 1.2, 4.6, -0.7 } },
                  props.candle { palette = c, position = { 2.3, 4.6, 0.2 }, lit = true },
                } },
  props.chair { palette = c, position = { -1, 0, 3.6 }, cushion = c.accent2 },
  props.chair { palette = c, position = { 3.2, 0, 0.6 }, turn = 90, cushion = c.accent2 },
  props.chest { palette = c, position = { -7.5, 0, 5 }, turn = 80, open = opened and 100 or 0 },
  props.doormat { palette = c, position = { 4.7, 0, -9.3 } },
  props.goldBag { palette = c, position = { -7.9, 0, 2.1 }, turn = 200, size = 0.9 },
})
)lua";

// Gives the test a fresh Runtime, a temporary template file and a resources root set to the source
// tree, then puts the previous root back. The scenes in the test share this one runtime and one
// file, so each scene has to be cleared before the next is loaded.
class PropsPreview : public RenderTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first and torn down last, so its state is there for as long as
    // the runtime exists.
    RenderTest::SetUp();
    // The process id in the name keeps test processes running side by side from writing over each
    // other's template.
    file_ = std::filesystem::temp_directory_path() /
            ("halfturn-props-preview-" + std::to_string(::getpid()) + ".lua");
    // The root outlives this fixture, so the old value is kept for TearDown; otherwise later tests
    // in the same process would read their resources from here.
    previousRoot_ = resourcesRoot();
    setResourcesRoot(HALFTURN_SOURCE_RESOURCES);
    // The runtime is created after the root is set, and before drawing starts, because system()
    // reaches the render system through it.
    runtime = std::make_unique<Runtime>();
    system().startDrawing();
  }
  void TearDown() override {
    // This undoes SetUp in reverse. Drawing must stop while the runtime still exists, since
    // system() dereferences it.
    system().stopDrawing();
    runtime.reset();
    setResourcesRoot(previousRoot_);
    // Removing a file that does not exist is no error, so this also works when the test ended
    // before writing one.
    std::filesystem::remove(file_);
    RenderTest::TearDown();
  }
  // Looks the render system up through the runtime at each call, so it may be used only between
  // the creation of the runtime in SetUp and its reset in TearDown.
  RenderSystem& system() { return RenderSystem::of(*runtime); }

  // Null before SetUp and after TearDown.
  std::unique_ptr<Runtime> runtime;
  // Written anew for each scene, and also passed to instantiate as the source of the tree.
  std::filesystem::path file_;
  std::string previousRoot_;
};

// The shapes of an object's MeshRenderer, as its template gave them.
Json shapeOf(const Object& object) {
  // The description is read back by serializing the object, because the bake needs shapes it can
  // build again as plain mesh data.
  Json tree = serialize(object);
  // An object with no component list gives a null value here, and looping over null runs no times.
  // The first MeshRenderer found decides the result, even when it has no shape.
  for (const Json& c : tree["components"])
    if (c.value("type", "") == "MeshRenderer") return c.value("shape", Json());
  // Null tells bakeAll to leave this object out.
  return Json();
}

// Bakes occlusion and bounce light into every opaque mesh of the tree, all in world space, as a
// room is baked before it is shown.
void bakeAll(Object& root) {
  std::vector<MeshRenderer*> renderers = root.getComponentsInChildren<MeshRenderer>();
  // These two and `baked` grow together, so index i means the same renderer in all three. The
  // local meshes are what gets drawn; the world copies exist only for the bake.
  std::vector<MeshData> local, world;
  std::vector<MeshRenderer*> baked;
  for (MeshRenderer* r : renderers) {
    Json shape = shapeOf(r->object());
    // Skipped renderers neither receive baked light nor block it for others. A blended surface
    // such as glass would otherwise darken what lies behind it as if it were solid.
    if (shape.is_null() || r->material().blend != BlendMode::opaque) continue;
    std::vector<geometry::Shape> parts;
    // A renderer's shape may be one description or a list of them. Both end up as a list, so the
    // pieces of one renderer are built into a single mesh.
    if (shape.is_array()) {
      for (const Json& s : shape)
        parts.push_back(geometry::parseShape(s));
    } else {
      parts.push_back(geometry::parseShape(shape));
    }
    local.push_back(geometry::build(parts));
    // Copied before it is moved, so the local mesh keeps its own coordinates.
    world.push_back(local.back());
    // Occlusion and bounce light depend on how far apart the objects are, so the meshes must share
    // one space. In local coordinates they would be piled up around the same origin.
    transform(world.back(), r->transform().localToWorld());
    baked.push_back(r);
  }
  // Filled in a second loop because the entries hold pointers into `world`; taken while that
  // vector was still growing, they could be left dangling when it moved its contents.
  std::vector<geometry::BakeMesh> meshes;
  for (std::size_t i = 0; i < world.size(); ++i) {
    // The base colour goes along because light bounced off a surface takes on its colour.
    Color c = baked[i]->material().baseColor;
    meshes.push_back({&world[i], Vec3(c.r, c.g, c.b)});
  }
  geometry::BakeStats stats = geometry::bake(meshes);
  log::info("baked {} meshes, {} triangles, {} vertices in {:.2f} s", meshes.size(),
            stats.triangles, stats.vertices, stats.seconds);
  for (std::size_t i = 0; i < baked.size(); ++i) {
    // Only the colours are carried back. They fit the local mesh vertex for vertex because the
    // world mesh began as its copy. Handing over the world mesh itself would apply the object's
    // transform twice when it is drawn.
    local[i].colors = world[i].colors;
    baked[i]->setMeshData(local[i]);
  }
}

// The world box of everything an object draws, its children included.
Bounds drawnBounds(const Object& object) {
  // Starts empty and grows by each mesh's box, so an object that draws nothing returns it as it
  // was created.
  Bounds b;
  // A renderer without a mesh adds nothing. Each mesh's local box is transformed, not its
  // vertices, so for a turned object the result can be somewhat larger than what is drawn. The
  // checks that use it leave room for that.
  for (MeshRenderer* r : object.getComponentsInChildren<MeshRenderer>())
    if (r->mesh()) b.add(transformBounds(r->mesh()->bounds(), r->transform().localToWorld()));
  return b;
}

// Takes each scene through the same steps: write the Lua text, evaluate it to a tree, instantiate
// that, draw one frame, check the picture and destroy the room. Template errors are collected at
// both the evaluating and the instantiating step, and a fatal failure ends the test before the
// scenes that follow.
TEST_F(PropsPreview, PropsLoadAndDrawInTheRoomView) {
  struct Scene {
    const char* name;
    // Also identifies the scene: the naming of the pictures below compares this pointer with
    // kStudy, so the study must be listed with that very constant.
    const char* text;
    // Becomes the Lua local `opened`, which the scene's text reads to choose between shut and open
    // props.
    bool opened;
  };
  // The study is listed twice with the same text, once shut and once open, and only the open one
  // reaches the checks on moving parts.
  for (const Scene& scene : {Scene{"study", kStudy, false}, Scene{"study-opened", kStudy, true},
                             Scene{"hall", kHall, false}, Scene{"museum", kMuseum, false},
                             Scene{"ship", kShip, false},
                             Scene{"tower", kTower, false}}) {
    // Adds the scene's name to failure messages, since the same checks run for the whole list.
    SCOPED_TRACE(scene.name);
    const bool opened = scene.opened;
    // The `opened` line has to come first so that the later text sees it as a local. The stream is
    // a temporary that closes at the end of this statement, so the whole text is on disk before
    // the template is evaluated.
    std::ofstream(file_) << "local opened = " << (opened ? "true" : "false") << "\n"
                         << kCommon << scene.text;
    std::vector<TemplateError> errors;
    Json tree = Templates::evaluate(file_.string(), HALFTURN_SOURCE_RESOURCES, errors);
    // Reports the errors one by one before the assertion below stops the test, so a single run
    // shows the full list.
    for (const TemplateError& e : errors)
      ADD_FAILURE() << e.text();
    ASSERT_TRUE(errors.empty());
    // The list is known to be empty at this point, so the loop after this call reports only what
    // instantiating adds.
    Object* room = instantiate(*runtime, tree, nullptr, file_.string(), &errors);
    for (const TemplateError& e : errors)
      ADD_FAILURE() << e.text();
    // Stops here because everything below dereferences the room.
    ASSERT_NE(room, nullptr);

    if (opened) {
      // Each moving part turns or slides the way its prop says: into the room, or up.
      Bounds leaf = drawnBounds(*room->find("Door/Leaf"));
      // The left wall's inner face is at x 12 and the room lies toward lower x. A leaf reaching
      // below 8 therefore stands out more than 4 from the wall, which a shut door would not.
      EXPECT_LT(leaf.min.x, 8) << "the door swings into the room from the left wall";
      Bounds cupboard = drawnBounds(*room->find("Bookcase/LeftDoor"));
      // The bookcase is on the same wall, so its front faces lower x as well. The open door must
      // reach more than 1 past the front of the carcass.
      EXPECT_LT(cupboard.min.x, drawnBounds(*room->find("Bookcase/Carcass")).min.x - 1);
      Bounds lid = drawnBounds(*room->find("Chest/Lid"));
      // Comparing the tops of lid and body makes the check independent of where the chest stands
      // or how it is turned.
      EXPECT_GT(lid.max.y, drawnBounds(*room->find("Chest/Body")).max.y + 1.8) << "the lid rises";
      // The study pulls its drawers by { 1.6, 2.2, 0 }. Lua lists count from 1, so the second is
      // out by 2.2 and the third is shut. With fronts that line up when closed, the difference in
      // z is the pull itself, and z grows from the right wall into the room.
      Bounds out = drawnBounds(*room->find("Desk/Drawer2"));
      Bounds in = drawnBounds(*room->find("Desk/Drawer3"));
      EXPECT_NEAR(out.max.z - in.max.z, 2.2f, 0.05f) << "a drawer slides out toward the room";
    }

    // HALFTURN_PROPS_SHOT_SCALE=2 draws the picture at twice the phone's size, to look closer.
    const char* shot = std::getenv("HALFTURN_PROPS_SHOT");
    const char* scale = std::getenv("HALFTURN_PROPS_SHOT_SCALE");
    // Text that is not a number reads as 0 and is raised to 1, as are negative values, so the
    // screen never has a zero or negative size. A scale of 2 gives 1080 by 1920.
    int k = scale ? std::max(1, std::atoi(scale)) : 1;
    system().setScreenSize(540 * k, 960 * k);
    // Baking happens only when a picture is wanted, so an ordinary run checks the unbaked room. It
    // has to come before the frame below for the baked colours to show in it.
    if (shot) bakeAll(*room);
    Quality q;
    // Draws at the full size set above, so the saved picture is not softened by scaling.
    q.renderScale = 1;
    system().setQuality(q);
    // A single frame is drawn, and both the pixels and the statistics read below come from it.
    runtime->frame(1.0 / 60);
    // At the plain size of 540 by 960 the brightness check compares the pixel at 270, 518 with the
    // one at 10, 10 in the corner. It asks for a margin of 0.05, so an empty picture of one colour
    // fails.
    Image picture = system().renderer()->readPixels();
    // The limit is far below what a full room needs but above what a bare shell would give, so it
    // catches props that load without being drawn.
    EXPECT_GT(system().renderer()->stats().triangles, 20000u) << "the props are drawn";
    // The middle of the picture shows the room, not the background.
    EXPECT_GT(brightness(picture, picture.width / 2, picture.height * 54 / 100),
              brightness(picture, 10, 10) + 0.05f);
    if (shot) {
      // Read again here for the printed line; no frame has been drawn since the check above, so
      // the numbers belong to the same picture.
      const FrameStats& stats = system().renderer()->stats();
      std::printf("%d draws, %llu triangles (shadow pass included)\n", stats.draws,
                  static_cast<unsigned long long>(stats.triangles));
      // The study goes to the file named; the others beside it, their names added.
      std::string path = shot;
      // Both study scenes share one text pointer, so `opened` is needed to tell them apart. The
      // name goes in before the last four characters, so the path should end in an extension such
      // as .png: look.png becomes look-study-opened.png, while the shut study keeps look.png.
      if (scene.text != kStudy || opened)
        path.insert(path.size() - 4, std::string("-") + scene.name);
      EXPECT_TRUE(writePng(path, picture));
    }
    // The runtime is shared by the scenes, so this room is destroyed before the next one is
    // instantiated; otherwise both would stand in the same picture.
    destroy(room);
    // One more frame runs after the destroy, so the runtime has gone through an update before the
    // next room arrives.
    runtime->frame(1.0 / 60);
  }
}

}  // namespace
}  // namespace hf::test
