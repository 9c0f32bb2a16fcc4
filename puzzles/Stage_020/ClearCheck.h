#pragma once
// The door handle of the dice room: once both rocks are gone, a touch starts its list, the first
// time only. While a rock still shows it does nothing, silently.
#include "core/ref.h"
#include "room/Touch_Event.h"

class MyEventCtrl;

class ClearCheck : public Touch_Event {
  HF_COMPONENT(ClearCheck)

 public:
  hf::Ref<MyEventCtrl> myEvent_clear;
  hf::Ref<hf::Transform> top_rock, bottom_rock;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void describe(hf::Fields& f) override;

 private:
  bool opened_ = false;
};
