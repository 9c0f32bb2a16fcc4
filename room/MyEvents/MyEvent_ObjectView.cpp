/*
 * Blurs the room, hands the target to Touch_Control along with the step's parent and its
 * controller, then logs the view. The step ends a frame later with the close-up still open, so the
 * rest of the list runs while the object is in view.
 */
#include "room/MyEvents/MyEvent_ObjectView.h"

#include <fmt/format.h>

#include "core/log.h"
#include "foundation/AudioCtrl.h"
#include "room/MyEventCtrl.h"
#include "room/MyVolumeCtrl.h"
#include "room/PlayInterface.h"
#include "room/StageManager.h"
#include "room/Touch_Control.h"

HF_REGISTER_COMPONENT(MyEvent_ObjectView);

hf::Sequence MyEvent_ObjectView::PlayEvent() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(AudioData::UI_data::ui_viewObject);
  if (MyVolumeCtrl::instance) MyVolumeCtrl::instance->SetActive_DepthOfField(true);
  hf::Object& parent = Parent();
  // The last argument is null when the parent carries no MyEventCtrl, as can happen with a step
  // nested deeper.
  Touch_Control::instance->Set_ObjectView_On(*obj_target, &parent.transform(), viewDistance,
                                             parent.getComponent<MyEventCtrl>());
  int stage = StageManager::instance ? StageManager::instance->myStage : 0;
  PlayInterface::LogEvent(fmt::format("Stage_{}_{}", stage, parent.name()), "VIEW_OBJECT", "done");
  hf::log::info("View_Stage_{}_{}", stage, parent.name());
  co_await hf::nextFrame();
}

void MyEvent_ObjectView::describe(hf::Fields& f) {
  f("obj_target", obj_target, hf::Fields::required);
  f("viewDistance", viewDistance);
}
