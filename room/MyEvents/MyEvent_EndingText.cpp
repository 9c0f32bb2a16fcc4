/*
 * Opens the card, then polls EndingShown once a frame; CloseInPlay clears the same flag, so
 * closing the interface ends the wait too.
 */
#include "room/MyEvents/MyEvent_EndingText.h"

#include "foundation/JsonDataGame.h"
#include "room/PlayInterface.h"

HF_REGISTER_COMPONENT(MyEvent_EndingText);

hf::Sequence MyEvent_EndingText::PlayEvent() {
  PlayInterface::ShowEnding(hf::at(JsonDataGame::instance->dic_dialogueNormal, textId).text);
  while (PlayInterface::EndingShown())
    co_await hf::nextFrame();
}

void MyEvent_EndingText::describe(hf::Fields& f) {
  f("textId", textId);
}
