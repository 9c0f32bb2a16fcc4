/*
 * Fetches the text by myTextId and starts the narration; the next step follows a frame later,
 * while the line may still show.
 */
#include "room/MyEvents/MyEvent_DialogueNormal.h"

#include "foundation/JsonDataGame.h"
#include "room/PlayInterface.h"

HF_REGISTER_COMPONENT(MyEvent_DialogueNormal);

hf::Sequence MyEvent_DialogueNormal::PlayEvent() {
  PlayInterface::PlayNarration(hf::at(JsonDataGame::instance->dic_dialogueNormal, myTextId).text);
  co_await hf::nextFrame();
}

void MyEvent_DialogueNormal::describe(hf::Fields& f) {
  f("myTextId", myTextId);
}
