#pragma once
// A lever that works once: pulled, it starts its list (the zoom out), then two covers part, and
// once the right one is open the ground between them rises. The drawer sound plays for each of
// the two motions.
#include "core/ref.h"
#include "motion/easing_field.h"
#include "room/Touch_Event.h"

class MyEventCtrl;

class UseLever : public Touch_Event {
  HF_COMPONENT(UseLever)

 public:
  hf::Ref<MyEventCtrl> zoom_out;
  hf::Ref<hf::Transform> left_cover, right_cover, ground_obj;
  float moveY = 0, duration = 0.5f;   // the pull
  float moveX = 0;                    // each cover's travel
  float g_moveY = 0, g_duration = 1;  // the ground's rise
  hf::EasingField curve;
  bool isMoving = false;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void ZoomOut();
  void OnMoveComplete();
  void OnMoveCompleteNext();
  void describe(hf::Fields& f) override;
};
