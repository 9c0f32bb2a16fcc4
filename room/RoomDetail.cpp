/*
 * Collects the viewpoints of the zoom-in spots and the objects that close-up steps lift, then sets
 * the room's coarser chord error on every other shown shape mesh. The visibility test wraps each
 * world-space box in a sphere and ignores what stands in between, so a doubtful mesh keeps its
 * detail. RoomBake::Begin runs this before it starts the tracing, so the light is made for the
 * trimmed vertices.
 */
#include "room/RoomDetail.h"

#include <cmath>
#include <vector>

#include "render/mesh.h"
#include "render/mesh_renderer.h"
#include "room/MyEvents/MyEvent_ObjectView.h"
#include "room/MyEvents/MyEvent_Zoom.h"
#include "scene/transform.h"

namespace {

// A zoom's view: the camera's position and unit direction. The zoom's vertical field is 60
// degrees; 40 leaves room for a mesh's box being a loose fit and for the camera's last easing.
struct View {
  hf::Vec3 eye, forward;
};
constexpr float kHalfAngle = glm::radians(40.0f);

bool seen(const View& view, const hf::Bounds& box) {
  hf::Vec3 centre = box.centre();
  float radius = 0.5f * glm::length(box.size());
  hf::Vec3 to = centre - view.eye;
  float distance = glm::length(to);
  // An eye inside the sphere sees it; past this point radius / distance stays below 1, as asin
  // needs.
  if (distance <= radius) return true;
  // Rounding can carry the dot product just past 1, where acos gives NaN.
  float angle = std::acos(glm::clamp(glm::dot(to / distance, view.forward), -1.0f, 1.0f));
  // The sphere counts once its near edge enters the cone: radius 1 at distance 2 spans 30 degrees,
  // so a centre up to 70 degrees off the axis is still seen.
  return angle - std::asin(radius / distance) < kHalfAngle;
}

bool under(const hf::Object& object, const std::vector<const hf::Object*>& roots) {
  for (const hf::Object* o = &object; o; o = o->parent())
    for (const hf::Object* r : roots)
      if (o == r) return true;
  return false;
}

}  // namespace

void TrimRoomDetail(hf::Object& room) {
  std::vector<View> views;
  for (MyEvent_Zoom* zoom : room.getComponentsInChildren<MyEvent_Zoom>(true)) {
    if (zoom->_zoom_type != MyEvent_Zoom::ZoomType::ZoomIn) continue;
    if (!zoom->tr_zoom_camera || !zoom->tr_zoom_target) continue;
    hf::Vec3 eye = zoom->tr_zoom_camera->position();
    hf::Vec3 to = zoom->tr_zoom_target->position() - eye;
    // A target lying on its camera gives no direction to normalize.
    if (glm::length(to) > 1e-4f) views.push_back({eye, glm::normalize(to)});
  }
  std::vector<const hf::Object*> lifted;
  for (MyEvent_ObjectView* view : room.getComponentsInChildren<MyEvent_ObjectView>(true))
    if (view->obj_target) lifted.push_back(view->obj_target.get());

  for (hf::MeshRenderer* r : room.getComponentsInChildren<hf::MeshRenderer>()) {
    if (!r->mesh() || !r->hasShape()) continue;
    hf::Bounds box = hf::transformBounds(r->mesh()->bounds(), r->transform().localToWorld());
    bool close = under(r->object(), lifted);
    for (const View& v : views)
      close = close || seen(v, box);
    if (!close) r->setShapeTolerance(kRoomTolerance);
  }
}
