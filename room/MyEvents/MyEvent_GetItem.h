#pragma once
// Picks up an item: the step's parent object vanishes in a burst and the item joins the
// inventory. When the parent is the object that plays the list, the list ends here.
#include "room/MyEvents.h"

class MyEvent_GetItem : public MyEvents {
  HF_COMPONENT(MyEvent_GetItem)

 public:
  int id = 0;                  // item id
  hf::Ref<hf::Object> myItem;  // read by nothing

  static constexpr double kEffectSeconds = 1.5;
  static constexpr const char* kEffect = "Prefabs/particles/particle_getItem";

  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;

 private:
  static void EndAfter(hf::Object& effect, double seconds);
  bool given_ = false;  // once per room: the room is made afresh at every load
};
