#pragma once
// Watches a room for sets of objects that must all be shown, and starts an event list once for
// each set when it holds.
#include <vector>

#include "scene/component.h"

class MyEventCtrl;

struct MyConditionData {
  bool isComplete = false;                                // fired; never again
  std::vector<hf::Ref<hf::Object>> objs_activeCondition;  // each by its own active flag
  hf::Ref<MyEventCtrl> myEvent_conditionDone;
  void describe(hf::Fields& f);
};

class Stage_ConditionEvent : public hf::Component {
  HF_COMPONENT(Stage_ConditionEvent)

 public:
  std::vector<MyConditionData> list_myConditon;

  // True when every object is active (its own flag); true for none.
  static bool Check_Object(const std::vector<hf::Ref<hf::Object>>& objects);

  void update() override;
  void describe(hf::Fields& f) override;
};
