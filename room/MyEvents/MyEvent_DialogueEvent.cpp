/*
 * Looks up the lines by id and hands them to the speech bubbles with the world position of tr_pos;
 * the next step follows a frame later, during the talk.
 */
#include "room/MyEvents/MyEvent_DialogueEvent.h"

#include "core/log.h"
#include "foundation/JsonDataGame.h"
#include "room/PlayInterface.h"

HF_REGISTER_COMPONENT(MyEvent_DialogueEvent);

hf::Sequence MyEvent_DialogueEvent::PlayEvent() {
  hf::log::info("MyEvent_DialogueEvent");
  const auto& lines = hf::at(JsonDataGame::instance->dic_dialogueEvent, id);
  PlayInterface::ShowTalk(lines, tr_pos->position());
  co_await hf::nextFrame();
}

void MyEvent_DialogueEvent::describe(hf::Fields& f) {
  f("id", id);
  f("tr_pos", tr_pos, hf::Fields::required);
}
