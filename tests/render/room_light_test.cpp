// The light baked into a room as it loads: still meshes take it, moving ones neither take nor
// cast it, and the shared floor carries one light per half and shows the half in view. Meshes no
// zoom looks at are cut for the room view.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "render/mesh.h"
#include "render/mesh_renderer.h"
#include "room/RoomBake.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"

namespace hf::test {
namespace {

// Each half: two walls. In the back half a drawer that a step slides and a cup that a step takes,
// both in the middle of the floor, where nothing else could shade it.
constexpr const char* kRoom = R"lua(
local room = require "kit.room"
local events = require "kit.events"
local S = require "kit.shape"
local function slab(name, size, at)
  return S.part(name, S.paint("#808080"), { S.box(size, at, 0.07, { subdivide = 0.55 }) })
end
local function walls()
  return { slab("LeftWall", { 0.6, 10, 24 }, { 12.3, 5, 0 }),
           slab("RightWall", { 24, 10, 0.6 }, { 0, 5, -12.3 }) }
end
local back = walls()
back[#back + 1] = S.node("Drawer", { position = { -2, 0, 0 },
                                     children = { slab("Box", { 2, 2, 2 }, { 0, 1, 0 }) } })
back[#back + 1] = events.object { name = "Cup", position = { 2, 0, 0 }, size = { 3.6, 3.6, 3.6 },
                                  steps = { events.get_item(101) },
                                  children = { slab("Body", { 1.2, 1.2, 1.2 }, { 0, 0.6, 0 }) } }
back[#back + 1] = events.object { name = "Knob", position = { 6, 1, -11 }, size = { 4, 4, 4 },
                                  steps = { events.move { target = "Back/Drawer", by = { 0, 0, 2 } } } }
-- Two like balls: one inside a zoom spot's view, one out of it.
local function ball(name, at)
  return S.part(name, S.paint("#808080"), { S.sphere(0.5, at) })
end
back[#back + 1] = events.spot { name = "Spot", position = { -6, 4, -11 }, size = { 4, 4, 4 },
                                camera = { 0, 0, 6 }, target = { 0, 0, 0 },
                                children = { ball("Ball", { 0, 0, 0.8 }) } }
back[#back + 1] = ball("FarBall", { 8, 4, -11 })
return room.room { stage = 0, back = back, front = walls(),
                   shared = { slab("Floor", { 24, 0.8, 24 }, { 0, -0.4, 0 }) } }
)lua";

class RoomLight : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::filesystem::temp_directory_path() /
            ("halfturn-room-light-" + std::to_string(::getpid()) + ".lua");
    std::ofstream(file_) << kRoom;
    std::vector<TemplateError> errors;
    Json tree = Templates::evaluate(file_.string(), HALFTURN_SOURCE_RESOURCES, errors);
    for (const TemplateError& e : errors)
      ADD_FAILURE() << e.text();
    room = instantiate(runtime, tree, nullptr, file_.string(), &errors);
    ASSERT_NE(room, nullptr);
    bake = RoomBake::Begin(*room);
    bake->Apply();
  }
  void TearDown() override { std::filesystem::remove(file_); }

  MeshRenderer& at(const std::string& path) {
    Object* o = room->find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->getComponent<MeshRenderer>();
  }
  // The baked light of the upward vertex of a mesh nearest `p` (in the room's space).
  static Vec4 lightAt(MeshRenderer& r, std::size_t set, Vec3 p) {
    const MeshData& mesh = *r.bakeSource();
    Mat4 toRoom = r.transform().localToWorld();
    float best = 1e9f;
    Vec4 out(-1);
    for (std::size_t v = 0; v < mesh.vertexCount(); ++v) {
      if (mesh.normals[v].y < 0.99f) continue;
      float d = glm::distance(Vec3(toRoom * Vec4(mesh.positions[v], 1)), p);
      if (d < best) best = d, out = (*r.bakedLight(set))[v];
    }
    return out;
  }

  Runtime runtime;
  std::filesystem::path file_;
  Object* room = nullptr;
  Ref<RoomBake> bake;
};

TEST_F(RoomLight, StillMeshesTakeItAndMovingOnesNeitherTakeNorCastIt) {
  EXPECT_EQ(at("Back/LeftWall").bakedLightCount(), 1u);
  EXPECT_EQ(at("Front/RightWall").bakedLightCount(), 1u);
  for (const char* moving : {"Back/Drawer/Box", "Back/Cup/Body"}) {
    SCOPED_TRACE(moving);
    EXPECT_EQ(at(moving).bakeSource(), nullptr);
    EXPECT_EQ(at(moving).bakedLightCount(), 0u);
  }
  MeshRenderer& floor = at("Floor");
  ASSERT_EQ(floor.bakedLightCount(), 2u);
  // Beside the drawer and the cup the floor is as open as in the middle of an empty room.
  for (Vec3 p : {Vec3(-2, 0, 1.4f), Vec3(2, 0, 1.0f)})
    EXPECT_GT(lightAt(floor, 0, p).a, 0.97f);
  // Each half's light darkens the floor along its own walls only.
  Vec3 byBackWall(11.4f, 0, 0), byFrontWall(-11.4f, 0, 0);
  EXPECT_LT(lightAt(floor, 0, byBackWall).a, 0.8f);
  EXPECT_GT(lightAt(floor, 0, byFrontWall).a, 0.97f);
  EXPECT_LT(lightAt(floor, 1, byFrontWall).a, 0.8f);
  EXPECT_GT(lightAt(floor, 1, byBackWall).a, 0.97f);
}

TEST_F(RoomLight, OnlyWhatAZoomSeesKeepsItsFineCut) {
  EXPECT_GT(at("Back/Spot/Ball").mesh()->triangleCount(),
            at("Back/FarBall").mesh()->triangleCount() * 3 / 2);
}

TEST_F(RoomLight, TheSharedFloorShowsTheLightOfTheHalfInView) {
  MeshRenderer& floor = at("Floor");
  Object& front = room->child(0);
  Object& back = room->child(1);
  runtime.frame(1.0 / 60);
  EXPECT_EQ(floor.bakedLightShown(), 0u);
  // A turn: the back half drops at once while the front rises from below.
  back.transform().setLocalPosition({0, -30, 0});
  front.transform().setLocalPosition({0, -29, 0});
  runtime.frame(1.0 / 60);
  EXPECT_EQ(floor.bakedLightShown(), 1u);
  back.setActive(false);
  runtime.frame(1.0 / 60);
  EXPECT_EQ(floor.bakedLightShown(), 1u);
}

}  // namespace
}  // namespace hf::test
