/*
 * Polls the unfired conditions each frame and runs a condition's event list the first time all its
 * objects are active.
 */
#include "room/Stage_ConditionEvent.h"

#include "room/MyEventCtrl.h"

HF_REGISTER_COMPONENT(Stage_ConditionEvent);

void MyConditionData::describe(hf::Fields& f) {
  f("objs_activeCondition", objs_activeCondition);
  f("myEvent_conditionDone", myEvent_conditionDone, hf::Fields::required);
}

bool Stage_ConditionEvent::Check_Object(const std::vector<hf::Ref<hf::Object>>& objects) {
  for (auto& o : objects) {
    if (!o->activeSelf()) return false;
  }
  return true;
}

void Stage_ConditionEvent::update() {
  for (auto& condition : list_myConditon) {
    // A condition with no objects holds at once and fires on the first update.
    if (condition.isComplete || !Check_Object(condition.objs_activeCondition)) continue;
    // Marked before the events run, so the condition already counts as fired while they change the
    // room.
    condition.isComplete = true;
    condition.myEvent_conditionDone->DoPuzzleClearEvent();
  }
}

void Stage_ConditionEvent::describe(hf::Fields& f) {
  f("list_myConditon", list_myConditon);
}
