/*
 * Answers, in screen pixels, which view is open, where objects appear and what a touch would
 * reach. For the room, landing asks the widget system first and casts a ray only when no interface
 * catches the point; reaches narrows that to one target, and reach probes outward with it to size
 * the tap area. For the interface, pointOn takes a rectangle from rectOf and tries points in it
 * with catches. Touch_Control is looked up afresh by each method that needs it, and its absence
 * gives an empty or world-view answer.
 */
#include "tools/solve_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "puzzles/Puzzle/Puzzle_S29_Locker_Manager.h"
#include "room/MyEventCtrl.h"
#include "room/RoomRay.h"
#include "room/StageManager.h"
#include "room/Touch_Control.h"
#include "room/Touch_Event.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "tools/solve_ray.h"
#include "widgets/graphic.h"
#include "widgets/rect_transform.h"
#include "widgets/widget_system.h"

namespace {

constexpr float kCoarseStep = 2;  // pixels between samples along a span
constexpr int kRefinements = 6;   // halvings of the last step: the edge to 1/32 of a pixel
constexpr int kGrid = 9;          // points across an interface element when its centre is covered

bool within(const hf::Object& o, const hf::Object& element) {
  return &o == &element || o.isChildOf(element);
}

}  // namespace

const char* viewName(SolveView view) {
  switch (view) {
    case SolveView::world:
      return "the world view";
    case SolveView::zoom:
      return "the zoom";
    case SolveView::closeUp:
      return "the close-up";
  }
  return "?";
}

std::string roomPath(const hf::Object& object) {
  std::string full = object.path();
  if (StageManager* stage = StageManager::instance.get()) {
    // The trailing slash keeps a root "Room1" from matching "Room10/Door". The stage object itself
    // does not match either and keeps its full path.
    std::string root = stage->object().path() + "/";
    if (full.starts_with(root)) return full.substr(root.size());
  }
  return full;
}

SolveView SolveScreen::view() const {
  Touch_Control* touch = Touch_Control::instance.get();
  if (!touch) return SolveView::world;
  switch (touch->myCameraState) {
    case MyCameraState::Zoom:
      return SolveView::zoom;
    case MyCameraState::View:
      return SolveView::closeUp;
    default:
      return SolveView::world;
  }
}

int SolveScreen::zoomDepth() const {
  Touch_Control* touch = Touch_Control::instance.get();
  return touch ? int(touch->list_zoomInfo.size()) : 0;
}

hf::Object* SolveScreen::viewOwner() const {
  Touch_Control* touch = Touch_Control::instance.get();
  if (!touch) return nullptr;
  // The close-up is tested through view() before the zoom list, so an object lifted while zoomed
  // in is the owner, not the spot zoomed to.
  if (view() == SolveView::closeUp) return touch->objectViewInfo.obj_target.get();
  if (view() == SolveView::zoom && !touch->list_zoomInfo.empty()) {
    if (MyEventCtrl* spot = touch->list_zoomInfo.back().zoomEventCtrl.get()) return &spot->object();
  }
  return nullptr;
}

std::optional<hf::Vec2> SolveScreen::project(const hf::Object& object) const {
  return projectPoint(solve_ray::colliderCentre(object).value_or(object.transform().position()));
}

std::optional<hf::Vec2> SolveScreen::projectPoint(hf::Vec3 world) const {
  Touch_Control* touch = Touch_Control::instance.get();
  if (!touch || !touch->ray_camera) return std::nullopt;
  hf::Vec3 s = touch->ray_camera->worldToScreenPoint(world);
  // Written as !(z > 0) so that a NaN depth is refused along with points at or behind the camera.
  if (!(s.z > 0) || !std::isfinite(s.x) || !std::isfinite(s.y)) return std::nullopt;
  return hf::Vec2(s.x, s.y);
}

std::optional<std::pair<hf::Vec2, hf::Vec2>> SolveScreen::tapBox(const hf::Object& object) const {
  Touch_Control* touch = Touch_Control::instance.get();
  auto corners = solve_ray::colliderCorners(object);
  if (!touch || !touch->ray_camera || !corners) return std::nullopt;
  // Inverted bounds, so the first corner sets both ends.
  hf::Vec2 lo{INFINITY}, hi{-INFINITY};
  for (const hf::Vec3& c : *corners) {
    hf::Vec3 s = touch->ray_camera->worldToScreenPoint(c);
    if (!(s.z > 0) || !std::isfinite(s.x) || !std::isfinite(s.y)) return std::nullopt;
    lo = glm::min(lo, hf::Vec2(s));
    hi = glm::max(hi, hf::Vec2(s));
  }
  return std::pair{lo, hi};
}

bool SolveScreen::onScreen(hf::Vec2 p) const {
  return p.x >= 0 && p.y >= 0 && p.x < size_.x && p.y < size_.y;
}

// As Touch_Control's touch-down: a touch over the interface goes no further; the ray comes from
// the close-up camera while a close-up is open, and there only a hit on the close-up's layer
// counts.
Landing SolveScreen::landing(hf::Vec2 p) const {
  Landing out;
  if (hf::Graphic* g = hf::WidgetSystem::of(runtime_).raycast(p)) {
    out.interface = &g->object();
    return out;
  }
  Touch_Control* touch = Touch_Control::instance.get();
  if (!touch || !touch->ray_camera) return out;
  hf::Ray ray = touch->ray_camera->screenPointToRay(p);
  // The camera in use decides the ray's length and layers, and whether the layer test below
  // applies.
  bool inView = touch->ray_camera == touch->camera_view;
  solve_ray::Hit hit =
      inView ? solve_ray::first(ray.origin, ray.direction, Touch_Control::kViewRayLength,
                                RoomRay::kRaycastLayers)
             : solve_ray::first(ray.origin, ray.direction, Touch_Control::kRoomRayLength,
                                std::uint32_t(touch->main_layetmask));
  out.object = hit.object;
  out.point = hit.point;
  // A close-up hit on another layer still fills object and point but leaves answered false, so a
  // caller can tell a touch that is blocked from one that meets nothing.
  if (hit.object && (!inView || hit.object->layer() == touch->view_layetmask)) {
    out.handler = hit.object->getComponent<Touch_Event>();
    out.answered = out.handler || boardReadsTouch(*hit.object);
  }
  return out;
}

bool SolveScreen::reaches(hf::Vec2 p, const hf::Object& target) const {
  if (!onScreen(p)) return false;
  Landing l = landing(p);
  // The hit must be the target itself: a collider on its child or parent does not count.
  return l.object == &target && l.answered;
}

bool boardReadsTouch(const hf::Object& target) {
  auto* board = Puzzle_S29_Locker_Manager::instance.get();
  return board && board->IsSlot(&target.transform());
}

// Walks out in coarse steps to the first miss, then halves the gap between the last hit and that
// miss. With a hit at 10 and a miss at 12 it tries 11 next, and six halvings leave 2/64 of a
// pixel. The hit side is returned, so the result is a distance that was tested, or 0. The screen's
// edge counts as a miss, because reaches refuses points outside it.
float SolveScreen::reach(hf::Vec2 p, hf::Vec2 dir, const hf::Object& target) const {
  float good = 0, bad = -1;
  for (float d = kCoarseStep; d <= std::max(size_.x, size_.y); d += kCoarseStep) {
    if (!reaches(p + dir * d, target)) {
      bad = d;
      break;
    }
    good = d;
  }
  // No miss was met within the longer screen side, so there is no edge to refine.
  if (bad < 0) return good;
  for (int i = 0; i < kRefinements; ++i) {
    float mid = (good + bad) / 2;
    (reaches(p + dir * mid, target) ? good : bad) = mid;
  }
  return good;
}

TapArea SolveScreen::measure(hf::Vec2 p, const hf::Object& target) const {
  return {reach(p, {-1, 0}, target), reach(p, {1, 0}, target), reach(p, {0, -1}, target),
          reach(p, {0, 1}, target)};
}

std::optional<std::pair<hf::Vec2, hf::Vec2>> SolveScreen::rectOf(const hf::Object& element) const {
  auto* rect = element.getComponent<hf::RectTransform>();
  if (!rect) return std::nullopt;
  // Layout runs first so that the corners match the element's present place.
  hf::WidgetSystem::of(runtime_).layout();
  hf::Vec2 c[4];
  rect->screenCorners(c);
  // For a rotated element this is the enclosing upright box, so parts of it can lie off the
  // element; pointOn therefore tests each point with catches.
  hf::Vec2 lo = c[0], hi = c[0];
  for (const auto& v : c) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return std::pair{lo, hi};
}

bool SolveScreen::catches(hf::Vec2 p, const hf::Object& element) const {
  hf::Graphic* g = hf::WidgetSystem::of(runtime_).raycast(p);
  return onScreen(p) && g && within(g->object(), element);
}

std::optional<hf::Vec2> SolveScreen::pointOn(const hf::Object& element) const {
  if (!element.activeInHierarchy()) return std::nullopt;
  auto rect = rectOf(element);
  if (!rect) return std::nullopt;
  auto [lo, hi] = *rect;
  auto free = [&](hf::Vec2 p) { return catches(p, element); };
  hf::Vec2 centre = (lo + hi) * 0.5f;
  if (free(centre)) return centre;
  // Nearest the centre first; ties in the grid's order.
  std::vector<std::pair<float, int>> order;
  auto gridPoint = [&](int k) {
    // k / kGrid is an integer division giving the column, and k % kGrid gives the row. The halves
    // put points at cell middles: k = 0 lies 1/18 of the way along both sides, and k = 40 (column
    // 4, row 4) is the centre.
    return lo + (hi - lo) * hf::Vec2((k / kGrid + 0.5f) / kGrid, (k % kGrid + 0.5f) / kGrid);
  };
  for (int k = 0; k < kGrid * kGrid; ++k)
    order.push_back({glm::distance(gridPoint(k), centre), k});
  std::sort(order.begin(), order.end());
  std::vector<hf::Vec2> grid;
  for (auto [d, k] : order)
    grid.push_back(gridPoint(k));
  for (hf::Vec2 p : grid) {
    if (free(p)) return p;
  }
  return std::nullopt;
}
