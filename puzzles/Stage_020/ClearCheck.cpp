/*
 * Starts the door's event on the first touch that finds both rocks inactive; opened_ then turns
 * later touches away.
 */
#include "puzzles/Stage_020/ClearCheck.h"

#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(ClearCheck);

void ClearCheck::DoEvent(hf::Vec3 _hit) {
  // These are the rocks' own flags: one hidden only through its parent still counts as present.
  if (opened_ || top_rock->object().activeSelf() || bottom_rock->object().activeSelf()) return;
  opened_ = true;
  puzzle::startClearEvent(myEvent_clear);
}

void ClearCheck::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("top_rock", top_rock, hf::Fields::required);
  f("bottom_rock", bottom_rock, hf::Fields::required);
}
