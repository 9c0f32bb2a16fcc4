/*
 * Checks that JSON descriptions turn into sound meshes and that bad ones are refused with a
 * helpful message. The tests send text through parseShape, and the ones that expect success pass
 * the result to build. They then judge the mesh by its closure, signed volume or bounds, not by
 * exact vertices, so a change in tessellation need not break them. The tests share no state.
 */
#include "render/geometry/shape.h"
#include "core/error.h"

#include "mesh_checks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace hf;
using namespace hf::geometry;
using Json = nlohmann::ordered_json;

namespace {

TEST(Shape, EveryKindBuildsFromItsDescription) {
  const char* descriptions[] = {
      R"({"kind": "box", "size": [8.7, 13.7, 2.6], "bevel": 0.07, "sharp": ["back"],
          "subdivide": 0.55})",
      R"({"kind": "cylinder", "radius": 0.3, "height": 2, "bevel": 0.05})",
      R"({"kind": "lathe", "profile": [[0, 0], [0.4, 0], [0.2, 0.6], [0.3, 1], [0, 1]],
          "bevel": 0.04})",
      R"({"kind": "extrusion", "depth": 0.2, "bevel": 0.03,
          "outline": {"kind": "gear", "teeth": 12, "radius": 1, "hole": 0.1, "spokes": 4}})",
      R"({"kind": "extrusion", "depth": 0.1, "outline": {"kind": "star", "points": 6}})",
      R"({"kind": "extrusion", "depth": 0.3, "bevel": 0.05,
          "outline": {"kind": "polygon", "points": [[0, 0], [2, 0], [2, 2], [0, 2]],
                      "holes": [[[0.5, 0.5], [1.5, 0.5], [1.5, 1.5], [0.5, 1.5]]], "round": 0.1}})",
      R"({"kind": "tube", "points": [[0, 0, 0], [1, 1, 0], [2, 0, 0]], "radius": 0.05,
          "smooth": true})",
      R"({"kind": "sphere", "radius": 0.5})",
      R"({"kind": "ellipsoid", "radii": [1, 0.5, 0.5]})",
      R"({"kind": "capsule", "radius": 0.2, "height": 1})",
      R"({"kind": "torus", "radius": 1, "thickness": 0.1})",
  };
  for (const char* text : descriptions) {
    // Puts the description into any failure message, as the checks below are the same for the
    // whole list.
    SCOPED_TRACE(text);
    MeshData mesh = build(parseShape(Json::parse(text)));
    test::Closure c = test::closure(mesh);
    EXPECT_GT(mesh.triangleCount(), 10u);
    // The two counts are added so that one check covers both; the description printed on failure
    // helps tell them apart.
    EXPECT_EQ(c.openEdges + c.twistedEdges, 0) << c.describe();
    // The signed volume is positive only when the triangles face outward, so this catches a closed
    // mesh that is inside out.
    EXPECT_GT(c.volume, 0);
  }
  // The panel is judged by its bounds and is not put through the closure check above.
  MeshData door = build(parseShape(Json::parse(
      R"({"kind": "panel", "size": [6, 12.2, 0.3], "columns": 2, "rows": 2,
          "rowWeights": [1, 1.6]})")));
  Bounds b = bounds(door);
  EXPECT_NEAR(b.size().x, 6, 1e-5f);
  EXPECT_NEAR(b.size().y, 12.2f, 1e-5f);
  EXPECT_GT(b.size().z, 0.3f);  // fields and mouldings stand out in front
}

TEST(Shape, PlacementMovesTurnsAndMirrors) {
  Json box = Json::parse(R"({"kind": "box", "size": [2, 1, 1], "bevel": 0.1,
                              "position": [1, 2, 3], "rotation": [0, 90, 0]})");
  // The quarter turn about y lays the box's length of 2 along z. Around the centre 1, 2, 3 it then
  // spans x 0.5 to 1.5, y 1.5 to 2.5 and z 2 to 4.
  Bounds b = bounds(build(parseShape(box)));
  EXPECT_NEAR(b.min.x, 0.5f, 1e-5f);
  EXPECT_NEAR(b.max.z, 4, 1e-5f);
  EXPECT_NEAR(b.min.y, 1.5f, 1e-5f);
  // A negative scale on one axis reverses the triangles' winding, so without a correction the
  // volume would come out negative.
  box["scale"] = {-1, 1, 1};
  EXPECT_GT(test::closure(build(parseShape(box))).volume, 0);  // still faces outward
}

TEST(Shape, BadParametersAreNamed) {
  struct {
    const char* text;
    // Only a piece of the expected text, so wording around it may change while the shape's and
    // parameter's names must stay.
    const char* message;
  } cases[] = {
      {R"({"size": [1, 1, 1]})", "'kind' is required"},
      {R"({"kind": "cube"})", "unknown kind 'cube'"},
      {R"({"kind": "box", "sise": [1, 1, 1]})", "box: 'sise' is not a parameter here"},
      {R"({"kind": "box", "size": [1, 1]})", "box: 'size' must be a list of 3 numbers"},
      {R"({"kind": "box", "bevel": "soft"})", "box: 'bevel' must be a number"},
      {R"({"kind": "box", "bevel": -1})", "box: 'bevel' must be at least 0"},
      {R"({"kind": "box", "sharp": ["under"]})", "box: 'sharp' names faces"},
      {R"({"kind": "sphere", "radius": 1, "thickness": 2})", "sphere: 'thickness' is not"},
      {R"({"kind": "lathe"})", "lathe: 'profile' is required"},
      {R"({"kind": "lathe", "profile": [[-1, 0], [1, 1]]})", "lathe: 'profile' radii"},
      {R"({"kind": "tube", "points": [[0, 0, 0]]})", "tube: 'points' must be a list of at least 2"},
      {R"({"kind": "tube", "points": [[0, 0, 0], [1, 0, 0]], "ends": "square"})", "tube: 'ends'"},
      {R"({"kind": "extrusion", "outline": {"kind": "gear", "teeth": 2}})",
       "outline gear: 'teeth' must be at least 3"},
      {R"({"kind": "extrusion", "outline": {"kind": "gear", "teth": 12}})",
       "outline gear: 'teth' is not"},
      {R"({"kind": "extrusion", "outline": {"kind": "blob"}})", "outline: unknown kind 'blob'"},
      {R"({"kind": "panel", "rows": 1.5})", "panel: 'rows' must be a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parseShape(Json::parse(c.text));
      // Reached only when parseShape did not throw. It records a failure without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
