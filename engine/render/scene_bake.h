#pragma once
// Bakes occlusion and bounce light into the still meshes of a part of a scene (a room), on worker
// threads, so that the frame loop runs on while it traces.
//
//   SceneBake bake;
//   bake.start(room, {&back, &front});  // gathers now, traces in the background
//   ...                                  // frames go on
//   if (bake.ready()) bake.finish();     // or finish() at once: it waits
//
// The meshes baked are those whose MeshRenderer gives a bakeSource(): built from a shape, opaque,
// lit, active at start and not marked `bake = false`. They are traced where they stand at start,
// relative to the root, so the root itself may move. Each group (an object under the root) is
// lit as if it stood alone with the common part (all that lies under no group): groups are parts
// never shown together, like the two halves of a room. A common mesh gets one set of baked light
// for each group, in the order given, and shows the first; MeshRenderer::showBakedLight picks
// another. With no groups everything is lit together and has one set.
#include <atomic>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "core/ref.h"
#include "render/geometry/bake.h"

namespace hf {

class MeshRenderer;
class Object;

class SceneBake {
 public:
  SceneBake() = default;
  ~SceneBake();  // waits for the workers and drops the result
  SceneBake(const SceneBake&) = delete;
  SceneBake& operator=(const SceneBake&) = delete;

  // Gathers the meshes (on the calling thread) and starts tracing them. A start while another
  // runs waits for that one and drops it. Groups that are not under the root are ignored.
  void start(Object& root, std::span<Object* const> groups = {},
             const geometry::BakeOptions& options = {});
  bool started() const { return worker_.joinable() || finished_; }
  // True once the tracing is done (and before any start: nothing to wait for).
  bool ready() const { return done_.load(); }
  // Waits for the tracing, then gives every renderer that still exists its light. Returns what
  // was traced, over all groups; seconds is the time from start to the end of the tracing.
  geometry::BakeStats finish();
  // The common meshes, whose light set follows the group in view; valid after finish().
  const std::vector<Ref<MeshRenderer>>& common() const { return common_; }

 private:
  struct Entry {
    Ref<MeshRenderer> renderer;
    MeshData mesh;                         // in the renderer's own space, as gathered
    Mat4 toRoot{1.0f};                     // from the renderer's space to the root's
    Vec3 baseColor{0.5f};                  // linear albedo, the colour of its bounce light
    int group = -1;                        // index into the groups, or -1 for the common part
    std::vector<std::vector<Vec4>> light;  // one set per group (one in all with no groups)
  };
  void run();

  std::vector<Entry> entries_;
  std::size_t groupCount_ = 0;
  geometry::BakeOptions options_;
  geometry::BakeStats stats_;
  std::vector<Ref<MeshRenderer>> common_;
  std::thread worker_;
  std::atomic<bool> done_{true};
  bool finished_ = false;
};

}  // namespace hf
