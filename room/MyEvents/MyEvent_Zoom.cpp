/*
 * Zooming out is handed straight to Touch_Control and ends the step. Zooming in blocks input,
 * tells Touch_Control where the camera stands and looks, plays the focus ring and lifts the block
 * once the ring is over. A zoom-in does nothing while view_check is set.
 */
#include "room/MyEvents/MyEvent_Zoom.h"

#include <fmt/format.h>

#include "UI/UI_Block.h"
#include "core/log.h"
#include "room/MyEventCtrl.h"
#include "room/PlayInterface.h"
#include "room/StageManager.h"
#include "room/Touch_Control.h"
#include "room/UI_ZoomPocusCtrl.h"

HF_REGISTER_COMPONENT(MyEvent_Zoom);

hf::Sequence MyEvent_Zoom::PlayEvent() {
  Touch_Control& touch = *Touch_Control::instance;
  if (_zoom_type == ZoomType::ZoonOut) {
    touch.Set_Camera_ZoomOut();
    co_return;
  }
  if (_zoom_type != ZoomType::ZoomIn || touch.view_check) co_return;

  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(true);
  hf::Object& parent = Parent();
  touch.Set_Camera_ZoomIn(*tr_zoom_camera, *tr_zoom_target, parent.getComponent<MyEventCtrl>());
  // The ring is this step's own, so it plays to its end even if the list's object is hidden.
  if (UI_ZoomPocusCtrl::instance) {
    co_await startSequence(UI_ZoomPocusCtrl::instance->OnPlayZoom());
  } else if (touch.action_zoom) {
    // In a scene without the ring the stored zoom action is run directly, with no wait before it,
    // and only if one is set.
    touch.action_zoom();
  }
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(false);
  int stage = StageManager::instance ? StageManager::instance->myStage : 0;
  PlayInterface::LogEvent(fmt::format("Stage_{}_{}", stage, parent.name()), "ZOOM_OBJECT", "done");
  hf::log::info("Zoom_Stage_{}_{}", stage, parent.name());
}

void MyEvent_Zoom::describe(hf::Fields& f) {
  f("tr_zoom_camera", tr_zoom_camera);
  f("tr_zoom_target", tr_zoom_target);
  f("_zoom_type", _zoom_type);
}
