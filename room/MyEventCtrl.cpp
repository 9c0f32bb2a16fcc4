/*
 * Turns a tap, a cleared puzzle or the room's start into a pass over one list of steps. UseItem
 * picks the list, PlayEvents or PlayEvents_UseItem opens the pass with a short input block and a
 * cursor cue, and PlaySteps then awaits the steps in order. Each pass holds a PassCount from its
 * first line, so AnyPassPlaying covers the opening wait as well as the steps.
 */
#include "room/MyEventCtrl.h"

#include "UI/UI_Block.h"
#include "foundation/AudioCtrl.h"
#include "physics/collider.h"
#include "room/PlayInterface.h"

HF_REGISTER_COMPONENT(MyEventCtrl);

namespace {
void block(bool on) {
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(on);
}
}  // namespace

void MyEventCtrl::start() {
  Set_Collider(isCollider);
  PlayInterface::AddHintTargets(hintObjectTarget);
}

void MyEventCtrl::DoEnd(hf::Vec3 position) {
  UseItem();
}

void MyEventCtrl::UseItem() {
  if (!useItem) {
    startSequence(PlayEvents(list_myEvent));
    return;
  }
  // With useItemIds {3, 7} and item 7 selected, the loop passes 3, matches 7 and uses up 7; with
  // item 5 it falls through to the missing-item list.
  int selected = PlayInterface::SelectedItem();
  for (int id : useItemIds) {
    if (id == selected) {
      startSequence(PlayEvents_UseItem(list_myEvent, id));
      return;
    }
  }
  startSequence(PlayEvents(list_dontHaveItemEvent));
}

void MyEventCtrl::DoStartEvgent() {
  // Unlike a tap, an empty main list starts no pass here, so there is no input block and no cursor
  // cue.
  if (!list_myEvent.empty()) startSequence(PlayEvents(list_myEvent));
}

void MyEventCtrl::DoPuzzleClearEvent() {
  DoStartEvgent();
}

void MyEventCtrl::Set_Collider(bool active) {
  auto* collider = getComponent<hf::Collider>();
  if (!collider) return;
  collider->setEnabled(active);
  isCollider = active;
}

hf::Sequence MyEventCtrl::PlayEvents(std::vector<hf::Ref<MyEvents>> list) {
  PassCount pass;
  block(true);
  if (cusorType == CusorType::empty || cusorType == CusorType::interact ||
      cusorType == CusorType::zoom)
    PlayInterface::PlayCursor(cusorType, -1);
  co_await hf::waitSeconds(kOpenBlockSeconds);
  block(false);
  co_await PlaySteps(std::move(list));
}

hf::Sequence MyEventCtrl::PlayEvents_UseItem(std::vector<hf::Ref<MyEvents>> list, int useItemId) {
  PassCount pass;
  block(true);
  if (AudioCtrl::instance) AudioCtrl::instance->Play_EFFECT(AudioData::EFFECT_data::effect_useItem);
  PlayInterface::PlayCursor(CusorType::use, useItemId);
  // The item is used up before the steps run, so a pass stopped midway does not give it back.
  PlayInterface::UseItem(useItemId);
  co_await hf::waitSeconds(kUseItemBlockSeconds);
  block(false);
  co_await PlaySteps(std::move(list));
}

// Each step runs as a child of the pass, a sequence of this component, wherever the step's own
// object is: hiding this object ends the list.
hf::Sequence MyEventCtrl::PlaySteps(std::vector<hf::Ref<MyEvents>> list) {
  for (auto& step : list)
    co_await step->PlayEvent();
}

void MyEventCtrl::describe(hf::Fields& f) {
  f("list_myEvent", list_myEvent);
  f("list_dontHaveItemEvent", list_dontHaveItemEvent);
  f("isCollider", isCollider);
  f("cusorType", cusorType);
  f("useItem", useItem);
  f("useItemIds", useItemIds);
  f("hintObject", hintObject);
  f("hintObjectTarget", hintObjectTarget);
  f.method("DoPuzzleClearEvent", [this] { DoPuzzleClearEvent(); });
  f.method("UseItem", [this] { UseItem(); });
}
