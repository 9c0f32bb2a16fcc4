// Not a timed test: run with --gtest_also_run_disabled_tests --gtest_filter='*RoomBenchmark*' to
// see what building and baking a room costs.
#include "render/geometry/bake.h"

#include "sample_room.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

using namespace hf;

TEST(Geometry, DISABLED_RoomBenchmark) {
  std::vector<test::RoomPart> room = test::sampleRoom();
  // The room is sampled once, outside the loop, so its cost is in neither time; each run builds
  // and bakes that same room afresh.
  for (int run = 0; run < 3; ++run) {
    auto start = std::chrono::steady_clock::now();
    std::vector<MeshData> meshes;
    meshes.reserve(room.size());
    std::size_t triangles = 0;
    for (const auto& part : room) {
      meshes.push_back(geometry::build(part.shape));
      triangles += meshes.back().triangleCount();
    }
    // The clock is read before the bake list is made, so this covers building alone.
    double built = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Entries point into `meshes`, so they are taken only once that vector has stopped growing; a
    // later push_back could leave them dangling.
    std::vector<geometry::BakeMesh> bakes;
    for (std::size_t i = 0; i < room.size(); ++i)
      bakes.push_back({&meshes[i], room[i].color});
    geometry::BakeStats stats = geometry::bake(bakes);
    std::printf(
        "%zu primitives, %zu triangles built in %.1f ms; %zu vertices (%zu traced) baked "
        "in %.0f ms\n",
        room.size(), triangles, built * 1e3, stats.vertices, stats.traced, stats.seconds * 1e3);
  }
}
