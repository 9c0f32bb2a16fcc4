/*
 * Bakes light into the meshes under a root object on a worker thread. start() gathers the enabled
 * renderers into entries_, run() bakes them on the worker, and finish() waits for it and hands the
 * colours to the renderers. Results reach the renderers only through finish(); another start()
 * drops them.
 */
#include "render/scene_bake.h"

#include <chrono>

#include "render/mesh_renderer.h"
#include "scene/object.h"
#include "scene/transform.h"

namespace hf {

namespace {

// The index of the group that `object` lies under, or -1.
int groupOf(const Object& object, std::span<Object* const> groups) {
  // The object itself counts, and the nearest group above it wins.
  for (const Object* o = &object; o; o = o->parent()) {
    for (std::size_t g = 0; g < groups.size(); ++g)
      if (groups[g] == o) return int(g);
  }
  return -1;
}

}  // namespace

// Destroying a joinable std::thread ends the program, and run() still uses this object's members.
SceneBake::~SceneBake() {
  if (worker_.joinable()) worker_.join();
}

void SceneBake::start(Object& root, std::span<Object* const> groups,
                      const geometry::BakeOptions& options) {
  // The earlier run still reads entries_, so it must end before they are cleared.
  if (worker_.joinable()) worker_.join();
  entries_.clear();
  common_.clear();
  stats_ = {};
  finished_ = false;
  options_ = options;
  groupCount_ = groups.size();
  const Mat4 rootFromWorld = glm::inverse(root.transform().localToWorld());
  for (MeshRenderer* r : root.getComponentsInChildren<MeshRenderer>()) {
    const MeshData* source = r->bakeSource();
    if (!source || !r->enabled()) continue;
    Color c = r->material().baseColor;
    entries_.push_back({r,
                        *source,
                        rootFromWorld * r->transform().localToWorld(),
                        Vec3(c.r, c.g, c.b),
                        groupOf(r->object(), groups),
                        {}});
  }
  // Set before the thread starts, so it cannot overwrite the worker's true.
  done_ = false;
  worker_ = std::thread([this] { run(); });
}

// One bake per group, over the common meshes and that group's; the common meshes are copied for
// each, since a bake writes the colours of the meshes it is given.
void SceneBake::run() {
  auto begin = std::chrono::steady_clock::now();
  std::vector<MeshData> placed(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    placed[i] = entries_[i].mesh;
    transform(placed[i], entries_[i].toRoot);
  }
  const std::size_t passes = std::max<std::size_t>(groupCount_, 1);
  for (std::size_t pass = 0; pass < passes; ++pass) {
    std::vector<MeshData> copies;
    std::vector<std::size_t> owner;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      int g = entries_[i].group;
      // With two groups, a common mesh is in both passes and a mesh of group 1 only in pass 1.
      if (groupCount_ > 0 && g != -1 && std::size_t(g) != pass) continue;
      copies.push_back(placed[i]);
      owner.push_back(i);
    }
    std::vector<geometry::BakeMesh> meshes;
    // Pointers are taken only once copies is full, since push_back could move its elements.
    for (std::size_t k = 0; k < copies.size(); ++k)
      meshes.push_back({&copies[k], entries_[owner[k]].baseColor});
    geometry::BakeStats s = geometry::bake(meshes, options_);
    stats_.vertices += s.vertices;
    stats_.traced += s.traced;
    stats_.triangles += s.triangles;
    // A common mesh collects one set of colours per pass, in group order, and a grouped mesh just
    // one.
    for (std::size_t k = 0; k < copies.size(); ++k)
      entries_[owner[k]].light.push_back(std::move(copies[k].colors));
  }
  stats_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  done_ = true;
}

geometry::BakeStats SceneBake::finish() {
  if (worker_.joinable()) worker_.join();
  for (Entry& e : entries_) {
    MeshRenderer* r = e.renderer.get();
    // Entries whose renderer is gone are skipped.
    if (!r) continue;
    r->setBakedLight(std::move(e.light));
    if (e.group == -1 && groupCount_ > 1) common_.push_back(r);
  }
  entries_.clear();
  finished_ = true;
  return stats_;
}

}  // namespace hf
