/*
 * Polls the frame references in each update and latches isClear before starting the clear event,
 * so hiding a frame later neither undoes nor repeats it.
 */
#include "puzzles/Puzzle/Puzzle_S29_FrameLocker.h"

#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S29_FrameLocker);

void Puzzle_S29_FrameLocker::update() {
  if (isClear || obj_frame.size() < kFrames) return;
  for (int i = 0; i < kFrames; ++i) {
    // An empty reference counts as not hung.
    if (!obj_frame[i] || !obj_frame[i]->activeSelf()) return;
  }
  isClear = true;
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S29_FrameLocker::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("obj_frame", obj_frame, hf::Fields::required);
}
