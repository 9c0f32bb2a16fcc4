/*
 * Turns touches into presses, drags and releases on the room's Touch_Event objects, and moves the
 * camera between world, zoom and close-up. A press casts a ray through ray_camera and keeps the
 * object it finds under the touch's index; later moves and the release go to that object, wherever
 * the finger is by then. Once the finger has travelled far enough to set _isdrag, the object gets
 * neither. Zoom levels are stacked in list_zoomInfo, and closing a close-up or zooming out falls
 * back to the level below, or to the world view.
 */
#include "room/Touch_Control.h"

#include <glm/gtc/quaternion.hpp>

#include "UI/UI_Block.h"
#include "core/log.h"
#include "device/input.h"
#include "motion/object_tweens.h"
#include "room/MyEventCtrl.h"
#include "room/PlayInterface.h"
#include "room/RoomRay.h"
#include "room/StageManager.h"
#include "room/Touch_Event.h"
#include "room/TurnRoom.h"
#include "room/UI_ZoomPocusCtrl.h"
#include "room/ViewCtrl.h"
#include "scene/runtime.h"
#include "widgets/widget_system.h"

HF_REGISTER_COMPONENT(Touch_Control);

hf::Ref<Touch_Control> Touch_Control::instance;

namespace {
hf::Vec3 point3(hf::Vec2 p) {
  return {p.x, p.y, 0};
}
}  // namespace

void Touch_Control::awake() {
  if (!instance) instance = this;
}

void Touch_Control::start() {
  Init_Camera();
  ChangeCam();
  // _isdrag, _first_touch and isTouch are single values shared by all touches, so they fit one
  // finger at a time.
  hf::input().setMultiTouchEnabled(false);
  startSequence(Touch_WorldObject<Touch_Event>());
}

void Touch_Control::Init_Camera() {
  hf::Vec2 screen = camera_main->screenSize();
  float r = screen.y / screen.x;
  _screen_size = r / kAspectBase;
  // From kAspectBase upwards the view's height grows in step with the screen's aspect, which keeps
  // the width shown constant, so a taller screen does not cut off the room's sides. Wider screens
  // keep the scene's own size.
  if (r >= kAspectBase) camera_main->settings().orthographicSize = r * kOrthographicPerAspect;
  cameraInitInfo.perspectiveFov = 60;
  // The pose the last zoom-out returns to, so it must be read before anything moves the camera.
  cameraInitInfo.pos_normal = camera_main->transform().position();
  cameraInitInfo.rot_noraml = camera_main->transform().eulerAngles();
}

void Touch_Control::ChangeCam() {
  ray_camera = myCameraState == MyCameraState::View ? camera_view : camera_main;
}

// ---- the input loop ------------------------------------------------------------------------

void Touch_Control::ReadTouches(Finder find) {
  auto& widgets = hf::WidgetSystem::of(runtime());
  const auto& touches = hf::input().touches();
  for (int i = 0; i < int(touches.size()); ++i) {
    const hf::Touch& t = touches[std::size_t(i)];
    if (OverInterface(widgets, t)) continue;
    hf::Vec3 p = point3(t.position);
    switch (t.phase) {
      case hf::TouchPhase::began:
        TouchBegan(i, p, find);
        break;
      case hf::TouchPhase::moved:
        // Without start_drag_room a move is dropped whole: the held object gets no DoDrag, and the
        // touch cannot become a drag.
        if (TurnRoom::instance && TurnRoom::instance->start_drag_room) TouchMoved(i, p);
        break;
      case hf::TouchPhase::ended:
      case hf::TouchPhase::cancelled:
        TouchEnded(i, p);
        break;
      case hf::TouchPhase::stationary:
        break;
    }
  }
}

// The interface has let go of a lifted finger by the time this loop runs, so a release is
// judged by where it lands: one on a button or a blocker is the interface's, not the room's.
bool Touch_Control::OverInterface(hf::WidgetSystem& widgets, const hf::Touch& t) {
  bool lifted = t.phase == hf::TouchPhase::ended || t.phase == hf::TouchPhase::cancelled;
  return widgets.isPointerOverInterface(t.fingerId) ||
         (lifted && widgets.isPointerOverInterface(t.position));
}

bool Touch_Control::Holds(const Touch_Event* target) const {
  for (auto& [index, held] : dic_touchTarget_) {
    if (held.get() == target) return true;
  }
  return false;
}

void Touch_Control::TouchBegan(int index, hf::Vec3 point, Finder find) {
  // A release over the interface is never seen here, so the target it left behind goes now: the
  // new touch must not release on it.
  dic_touchTarget_.erase(index);
  // A leftover entry would also make Holds refuse the same object on its next press.
  dic_isTarget_.erase(index);
  isTouch = true;
  hf::Ray ray = ray_camera->screenPointToRay({point.x, point.y});
  bool inView = ray_camera == camera_view;
  hf::Object* object =
      inView ? RoomRay::FirstHit(ray.origin, ray.direction, kViewRayLength, RoomRay::kRaycastLayers)
             : RoomRay::FirstHit(ray.origin, ray.direction, kRoomRayLength,
                                 std::uint32_t(main_layetmask));
  // In a close-up the first thing hit must be on the view layer, or the press finds nothing.
  // view_layetmask is a layer number here, while main_layetmask is a bit mask.
  if (object && (!inView || object->layer() == view_layetmask)) {
    Touch_Event* target = find(*object);
    // An object held under one index is not begun again by another.
    if (target && !Holds(target)) {
      dic_touchTarget_[index] = target;
      target->DoEvent(point);
      dic_isTarget_[index] = true;
    }
  }
  // Runs even when nothing was hit, so a drag can start on empty space.
  Start_DoDarg(point);
}

void Touch_Control::TouchMoved(int index, hf::Vec3 point) {
  auto it = dic_touchTarget_.find(index);
  // The held object is served before the distance is measured, so the move that crosses the
  // threshold still reaches it and later ones do not.
  if (it != dic_touchTarget_.end() && !_isdrag && it->second) it->second->DoDrag(point);
  if (index == 0) Playing_DoDarg(point);
}

void Touch_Control::TouchEnded(int index, hf::Vec3 point) {
  // Set before DoEnd and PlayCursor, because the tap cursor appears at this position.
  pos_cusor = point;
  auto it = dic_touchTarget_.find(index);
  bool holds = it != dic_touchTarget_.end() && dic_isTarget_[index];
  // A finger that became a drag, or that turned the lifted object, does not count as a tap on what
  // it pressed.
  if (holds && !_isdrag && !isDragInViewState && it->second) it->second->DoEnd(point);
  // The orbit's flag is about the finger that turned it: its release ends it whether or not it
  // went down on something, or the next tap after a turn that began on the lifted object (which
  // takes no touches) would be swallowed.
  if (!_isdrag) isDragInViewState = false;
  // The empty cursor marks a tap that held nothing, outside a close-up. isTouch is set by a press
  // the interface did not take.
  if (!holds && isTouch && !_isdrag && !view_check) PlayInterface::PlayCursor(CusorType::empty, -1);
  dic_touchTarget_.erase(index);
  dic_isTarget_.erase(index);
  End_DoDarg();
  isTouch = false;
}

void Touch_Control::Start_DoDarg(hf::Vec3 position) {
  _isdrag = false;
  _first_touch = position;
}

void Touch_Control::Playing_DoDarg(hf::Vec3 position) {
  // The threshold scales with the aspect: a Min_Distance of 10 and a _screen_size of 1.2 need more
  // than 12 pixels. Once set, the flag stays until the release, even if the finger comes back.
  if (!_isdrag && glm::distance(_first_touch, position) > Min_Distance * _screen_size)
    _isdrag = true;
}

void Touch_Control::End_DoDarg() {
  _isdrag = false;
}

// ---- zoom stack ----------------------------------------------------------------------------

void Touch_Control::LookFrom(hf::Vec3 position, hf::Transform& target) {
  hf::Transform& cam = camera_main->transform();
  cam.setPosition(position);
  hf::Mat4 pose = hf::lookAtPose(position, target.position());
  cam.setRotation(glm::quat_cast(hf::Mat3(pose)));
}

// Pushes the new level at once but leaves the camera where it is: the move is stored in
// action_zoom, to be run later. The state, the turn lock and the stack therefore already say zoom
// while the old view is still on screen.
void Touch_Control::Set_Camera_ZoomIn(hf::Transform& tr_camera, hf::Transform& tr_target,
                                      MyEventCtrl* zoomEvent) {
  if (view_check) return;
  hf::Ref<hf::Transform> spot(&tr_camera), look(&tr_target);
  action_zoom = [this, spot, look] {
    camera_main->setOrthographic(false);
    camera_main->settings().fieldOfView = cameraInitInfo.perspectiveFov;
    LookFrom(spot->position(), *look);
  };
  // The spot's collider stays off while its level is on the stack; Set_Camera_ZoomOut turns it on
  // again as it pops the level.
  if (zoomEvent) zoomEvent->Set_Collider(false);
  list_zoomInfo.push_back({zoomEvent, tr_camera.position(), look});
  // The screen point is taken with the camera still unmoved, so it matches where the target is
  // seen now.
  if (UI_ZoomPocusCtrl::instance)
    UI_ZoomPocusCtrl::instance->Set_ZoomPos(camera_main->worldToScreenPoint(tr_target.position()));
  if (TurnRoom::instance) TurnRoom::instance->ZoominLockTurn();
  myCameraState = MyCameraState::Zoom;
  PlayInterface::SetPlayZoom();
}

// Pops one level, if there is one, and shows what is left. With two levels the camera goes back to
// the first; with one or none it takes the world pose, which is why RoomCtrl::UnwindCamera can
// call it once more on an empty stack.
void Touch_Control::Set_Camera_ZoomOut() {
  int last = int(list_zoomInfo.size()) - 1;
  hf::log::info("_zoomLastIndx : {}", last);
  if (last >= 0) {
    if (auto ctrl = list_zoomInfo.back().zoomEventCtrl) ctrl->Set_Collider(true);
    list_zoomInfo.pop_back();
  }
  if (!list_zoomInfo.empty()) {
    ZoomInfo& top = list_zoomInfo.back();
    LookFrom(top.pos_camera, *top.tr_target);
  } else {
    camera_main->setOrthographic(true);
    camera_main->transform().setPosition(cameraInitInfo.pos_normal);
    camera_main->transform().setEulerAngles(cameraInitInfo.rot_noraml);
    myCameraState = MyCameraState::World;
    PlayInterface::SetButtonNormal();
    PlayInterface::SetPlaySearch();
    if (TurnRoom::instance) TurnRoom::instance->ZoomoutUnLockTurn();
  }
}

// ---- object close-up -----------------------------------------------------------------------

void Touch_Control::Set_ObjectView_On(hf::Object& _target, hf::Transform* _parent, float _distance,
                                      MyEventCtrl* viewEvent) {
  // isView lasts only for the flight, while view_check holds until the close-up is closed.
  isView = true;
  view_check = true;
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(true);
  PlayInterface::SetButtonNormal();

  hf::Transform& t = _target.transform();
  // The parent and pose are saved before the reparenting and the tweens change them;
  // Set_ObjectView_Close puts them back.
  objectViewInfo = {viewEvent, &_target, _parent, t.localPosition(), t.eulerAngles()};
  if (viewEvent) viewEvent->Set_Collider(false);
  list_viewInfo.push_back({viewEvent, {}, {}, {}, {}});

  _target.setParent(&tr_objectView->object(), true);
  hf::Vec3 anchor = tr_objectView->localPosition();
  // Only the depth changes, and it must be set before the tweens below read the anchor's position
  // as their goal.
  tr_objectView->setLocalPosition({anchor.x, anchor.y, _distance});

  hf::tween::move(t, tr_objectView->position(), kFlyInSeconds).ease(hf::Ease::InOutCubic);
  // Both tweens last equally long, so the end of this one stands for the end of the flight.
  hf::tween::rotate(t, tr_objectView->rotation(), kFlyInSeconds, hf::Space::world)
      .onComplete([this] { OnFlyInComplete(); });

  myCameraState = MyCameraState::View;
  // TouchBegan accepts only this layer in a close-up, so without the change the object's parts
  // could not be pressed.
  ChangeLayerRecursively(_target, view_layetmask);
  if (viewCtrl) viewCtrl->On(_distance);
  if (TurnRoom::instance) TurnRoom::instance->ZoominLockTurn();
  // Reads myCameraState, so it has to follow the change to View.
  ChangeCam();
}

void Touch_Control::OnFlyInComplete() {
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(false);
  hf::log::info("블락 해제");
  isView = false;
  PlayInterface::SetViewButton(true);
  int stage = StageManager::instance ? StageManager::instance->myStage : -1;
  // isShowTip keeps the tip from coming back at the next close-up.
  if (stage == kTipStage && !isShowTip) {
    PlayInterface::ShowTip5();
    isShowTip = true;
  }
}

void Touch_Control::Set_ObjectView_Close() {
  view_check = false;
  if (!list_viewInfo.empty()) {
    if (auto ctrl = list_viewInfo.back().viewEventCtrl) ctrl->Set_Collider(true);
    list_viewInfo.pop_back();
  }
  if (hf::Object* target = objectViewInfo.obj_target.get()) {
    hf::Transform& t = target->transform();
    // A fly-in still running would otherwise go on moving the object after its pose is restored.
    hf::tween::kill(*target);
    target->setParent(objectViewInfo.tr_parent ? &objectViewInfo.tr_parent->object() : nullptr,
                      true);
    // The saved position is local to the old parent, so it is right only after the reparenting
    // above.
    t.setLocalPosition(objectViewInfo.pos_target);
    t.setEulerAngles(objectViewInfo.rot_target);
    ChangeLayerRecursively(*target, 0);
  }
  // A close-up opened from a zoom returns to that zoom. This comes before ChangeCam, which then
  // sends rays through the main camera again.
  myCameraState = list_zoomInfo.empty() ? MyCameraState::World : MyCameraState::Zoom;
  // The zoom-back button waits under the back panel while the close-up is open, and comes back
  // with it closed, even with no zoom level left: it is what unlocks turning again.
  PlayInterface::SetButtonZoom();
  if (viewCtrl) viewCtrl->Off();
  ChangeCam();
}

void Touch_Control::ChangeLayerRecursively(hf::Object& obj, int layer) {
  obj.setLayer(layer, true);
}

void Touch_Control::describe(hf::Fields& f) {
  f("camera_main", camera_main, hf::Fields::required);
  f("camera_view", camera_view);
  f("viewCtrl", viewCtrl);
  f("tr_objectView", tr_objectView);
  f("Min_Distance", Min_Distance);
  f("main_layetmask", main_layetmask);
  f("view_layetmask", view_layetmask);
}
