#include "room/RoomBake.h"

#include <limits>

#include "core/log.h"
#include "render/mesh.h"
#include "render/mesh_renderer.h"
#include "room/RoomDetail.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(RoomBake);

bool RoomBake::WaitInBackground = false;

namespace {

// The look's values: 64 rays a vertex, shade from what lies within 4 units.
hf::geometry::BakeOptions roomOptions() {
  hf::geometry::BakeOptions options;
  options.rays = 64;
  options.range = 4.0f;
  options.threads = 0;
  return options;
}

// Triangles drawn by the meshes under `object` (shown ones only).
std::size_t trianglesUnder(const hf::Object& object) {
  std::size_t n = 0;
  for (hf::MeshRenderer* r : object.getComponentsInChildren<hf::MeshRenderer>())
    if (r->mesh()) n += r->mesh()->triangleCount();
  return n;
}

}  // namespace

hf::Ref<RoomBake> RoomBake::Begin(hf::Object& room) {
  if (room.childCount() >= 2) {
    std::size_t back = trianglesUnder(room.child(1)), front = trianglesUnder(room.child(0));
    std::size_t all = trianglesUnder(room);
    TrimRoomDetail(room);
    std::size_t back2 = trianglesUnder(room.child(1)), front2 = trianglesUnder(room.child(0));
    hf::log::info(
        "room triangles: back half {} (was {}), front half {} (was {}), shared {} (was {})", back2,
        back, front2, front, trianglesUnder(room) - back2 - front2, all - back - front);
  } else {
    TrimRoomDetail(room);
  }
  RoomBake* bake = room.addComponent<RoomBake>();
  if (room.childCount() >= 2) {
    // The back half (child 1) shows first, so its light is the shared meshes' first set.
    hf::Object* halves[] = {&room.child(1), &room.child(0)};
    bake->bake_.start(room, halves, roomOptions());
  } else {
    bake->bake_.start(room, {}, roomOptions());
  }
  return bake;
}

bool RoomBake::Ready() const {
  return applied_ || !WaitInBackground || bake_.ready();
}

void RoomBake::Apply() {
  if (applied_) return;
  applied_ = true;
  hf::geometry::BakeStats stats = bake_.finish();
  hf::log::info("room light: {} vertices ({} traced) over {} triangles in {:.2f} s", stats.vertices,
                stats.traced, stats.triangles, stats.seconds);
}

// The half coming into view rises while the one leaving drops at once: the shared meshes take
// the light of the half that stands higher, and keep theirs while the two are level.
void RoomBake::lateUpdate() {
  if (!applied_ || bake_.common().empty() || object().childCount() < 2) return;
  auto height = [](const hf::Object& half) {
    return half.activeInHierarchy() ? half.transform().localPosition().y
                                    : -std::numeric_limits<float>::infinity();
  };
  float back = height(object().child(1)), front = height(object().child(0));
  std::size_t shown = back > front ? 0 : front > back ? 1 : shown_;
  if (shown == shown_) return;
  shown_ = shown;
  for (const hf::Ref<hf::MeshRenderer>& r : bake_.common())
    if (r) r->showBakedLight(shown);
}
