#pragma once
// Opens the speech bubbles of one event-dialogue entry over a place in the room; does not wait
// for them to close.
#include "room/MyEvents.h"
#include "scene/transform.h"

class MyEvent_DialogueEvent : public MyEvents {
  HF_COMPONENT(MyEvent_DialogueEvent)

 public:
  int id = 0;                     // key of the event-dialogue table
  hf::Ref<hf::Transform> tr_pos;  // where the speaker stands

  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;
};
