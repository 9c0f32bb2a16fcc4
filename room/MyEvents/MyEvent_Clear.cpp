/*
 * Guards the clear with cleared_, which is set before anything is shown, so a second pass returns
 * at once without even the closing frame's wait.
 */
#include "room/MyEvents/MyEvent_Clear.h"

#include "room/ClearLightCtrl.h"
#include "room/PlayInterface.h"
#include "room/TurnRoom.h"

HF_REGISTER_COMPONENT(MyEvent_Clear);

hf::Sequence MyEvent_Clear::PlayEvent() {
  if (cleared_) co_return;
  cleared_ = true;
  if (TurnRoom::instance) TurnRoom::instance->StopTurnRoom();
  if (ClearLightCtrl::instance) ClearLightCtrl::instance->Show_Light();
  PlayInterface::ShowClear();
  co_await hf::nextFrame();
}

void MyEvent_Clear::describe(hf::Fields& f) {}
