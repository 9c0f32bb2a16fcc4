/*
 * Polls two objects each frame until both are active, then queues ClearPuzzle once through a
 * delayed call.
 */
#include "puzzles/Stage_028/BirdPuzzle.h"

#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(BirdPuzzle);

void BirdPuzzle::update() {
  if (isStart || !acttive_obj1->activeSelf() || !acttive_obj2->activeSelf()) return;
  // Set before the delayed call is queued, or each frame of the delay would queue another.
  // ClearPuzzle does not look at the objects again, so hiding one meanwhile changes nothing.
  isStart = true;
  invoke("ClearPuzzle", kDelay, [this] { ClearPuzzle(); });
}

void BirdPuzzle::ClearPuzzle() {
  puzzle::playClearSound();
  for (auto* list :
       {&myEvent_clear1, &myEvent_clear2, &myEvent_clear3, &myEvent_clear4, &myEvent_clear5})
    puzzle::startClearEvent(*list);
}

void BirdPuzzle::describe(hf::Fields& f) {
  f("myEvent_clear1", myEvent_clear1, hf::Fields::required);
  f("myEvent_clear2", myEvent_clear2, hf::Fields::required);
  f("myEvent_clear3", myEvent_clear3, hf::Fields::required);
  f("myEvent_clear4", myEvent_clear4, hf::Fields::required);
  f("myEvent_clear5", myEvent_clear5, hf::Fields::required);
  f("acttive_obj1", acttive_obj1, hf::Fields::required);
  f("acttive_obj2", acttive_obj2, hf::Fields::required);
}
