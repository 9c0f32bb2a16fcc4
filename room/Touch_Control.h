#pragma once
// The touch screen of the main scene, and the camera modes that decide where its rays come from.
//
// Input: once a frame, for each touch (multi-touch is off, so only index 0), a ray from ray_camera
// finds the Touch_Event under the finger: DoEvent at touch-down, DoDrag while a room drag runs and
// the finger is within Min_Distance x _screen_size pixels of where it went down, DoEnd at a
// release that did not become a drag. Touches that begin over the interface are ignored.
//
// Cameras: World (the fixed orthographic room camera), Zoom (a stack of perspective spots, each
// zoom-out returning one level) and View (an object lifted in front of camera_view and orbited).
// Positions are world units, angles degrees, screen points pixels from the bottom left.
#include <functional>
#include <map>
#include <vector>

#include "core/math.h"
#include "core/sequence.h"
#include "render/camera_component.h"
#include "scene/component.h"
#include "scene/transform.h"

namespace hf {
class WidgetSystem;
struct Touch;
}  // namespace hf
class MyEventCtrl;
class Touch_Event;
class ViewCtrl;

enum class MyCameraState { World = 0, Zoom = 1, View = 2 };

// The room camera's pose at start, and the field of view of every zoom level.
struct CameraInitInfo {
  float perspectiveFov = 60;
  hf::Vec3 pos_normal{0};
  hf::Vec3 rot_noraml{0};  // Euler degrees
};

// One zoom level: the spot's controller (its collider is off while zoomed), where the camera stood.
struct ZoomInfo {
  hf::Ref<MyEventCtrl> zoomEventCtrl;
  hf::Vec3 pos_camera{0};
  hf::Ref<hf::Transform> tr_target;
};

// An object in close-up and where it came from. Entries of list_viewInfo hold only the controller.
struct ObjectViewInfo {
  hf::Ref<MyEventCtrl> viewEventCtrl;
  hf::Ref<hf::Object> obj_target;
  hf::Ref<hf::Transform> tr_parent;
  hf::Vec3 pos_target{0};  // local position before viewing
  hf::Vec3 rot_target{0};  // world Euler angles before viewing
};

class Touch_Control : public hf::Component {
  HF_COMPONENT(Touch_Control)

 public:
  static hf::Ref<Touch_Control> instance;

  // ---- input ----
  hf::Ref<hf::Camera> ray_camera;   // camera_view in View, else camera_main
  hf::Ref<hf::Camera> camera_main;  // the room camera (scene)
  hf::Ref<hf::Camera> camera_view;  // the close-up camera (scene)
  hf::Vec3 pos_cusor{0};            // screen point of the last release; the tap cursor plays there
  float _screen_size = 1;           // (screen height / width) / 1.77; scales the drag threshold
  hf::Vec3 _first_touch{0};         // where the current touch went down
  bool _isdrag = false;             // the current touch has become a drag
  bool view_check = false;          // a close-up is open
  bool isDragInViewState = false;   // the close-up's orbit took the current touch
  float Min_Distance = 5;           // drag threshold, in _screen_size pixels
  int main_layetmask = 1;           // layer mask of the room ray
  int view_layetmask = 6;           // the layer (a number, not a mask) a close-up hit must be on
  bool isTouch = false;             // a touch-down was processed and its release not yet

  // ---- cameras ----
  hf::Ref<ViewCtrl> viewCtrl;            // the close-up camera switch (scene)
  hf::Ref<hf::Transform> tr_objectView;  // where a viewed object is placed (scene)
  MyCameraState myCameraState = MyCameraState::World;
  CameraInitInfo cameraInitInfo;
  std::vector<ZoomInfo> list_zoomInfo;  // oldest first
  std::vector<ObjectViewInfo> list_viewInfo;
  ObjectViewInfo objectViewInfo;
  std::function<void()> action_zoom;  // the camera move of the latest zoom-in
  bool isView = false;                // the close-up's fly-in is running
  bool isShowTip = false;             // the close-up tip has been shown in this scene

  static constexpr float kAspectBase = 1.77f;
  static constexpr float kOrthographicPerAspect = 18;
  static constexpr float kRoomRayLength = 100;
  static constexpr float kViewRayLength = 20;
  static constexpr float kFlyInSeconds = 0.5f;
  static constexpr int kTipStage = 4;

  void Init_Camera();
  void ChangeCam();

  // The input loop: runs once a frame for the life of the scene, looking for T on hit objects.
  template <class T>
  hf::Sequence Touch_WorldObject();

  void Start_DoDarg(hf::Vec3 position);
  void Playing_DoDarg(hf::Vec3 position);
  void End_DoDarg();

  // Pushes a zoom level; the camera moves when the focus ring runs action_zoom. Ignored while a
  // close-up is open. zoomEvent may be empty.
  void Set_Camera_ZoomIn(hf::Transform& tr_camera, hf::Transform& tr_target,
                         MyEventCtrl* zoomEvent);
  // Pops one level; with none left, back to the world pose, and turning unlocks.
  void Set_Camera_ZoomOut();
  // Lifts _target in front of the close-up camera at _distance. _parent is where it goes back.
  void Set_ObjectView_On(hf::Object& _target, hf::Transform* _parent, float _distance,
                         MyEventCtrl* viewEvent);
  void Set_ObjectView_Close();
  static void ChangeLayerRecursively(hf::Object& obj, int layer);

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;

 private:
  void OnFlyInComplete();
  void LookFrom(hf::Vec3 position, hf::Transform& target);
  using Finder = Touch_Event* (*)(hf::Object&);
  // One pass of the loop over the frame's touches.
  void ReadTouches(Finder find);
  void TouchBegan(int index, hf::Vec3 point, Finder find);
  void TouchMoved(int index, hf::Vec3 point);
  void TouchEnded(int index, hf::Vec3 point);
  bool Holds(const Touch_Event* target) const;
  static bool OverInterface(hf::WidgetSystem& widgets, const hf::Touch& t);

  // Held targets by touch index, for the loop's life.
  std::map<int, hf::Ref<Touch_Event>> dic_touchTarget_;
  std::map<int, bool> dic_isTarget_;
};

template <class T>
hf::Sequence Touch_Control::Touch_WorldObject() {
  for (;;) {
    ReadTouches([](hf::Object& o) -> Touch_Event* { return o.getComponent<T>(); });
    co_await hf::nextFrame();
  }
}
