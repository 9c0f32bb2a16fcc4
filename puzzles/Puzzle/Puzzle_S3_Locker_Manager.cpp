/*
 * Polls the three shapes in each update and starts the clear event when all are active in the
 * hierarchy, with isOpen as the latch.
 */
#include "puzzles/Puzzle/Puzzle_S3_Locker_Manager.h"

#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S3_Locker_Manager);

namespace {
// An empty reference counts as hidden, so it keeps the sorter shut.
bool shown(const hf::Ref<hf::Object>& o) {
  return o && o->activeInHierarchy();
}
}  // namespace

void Puzzle_S3_Locker_Manager::update() {
  if (isOpen || !shown(obj_circle) || !shown(obj_triangle) || !shown(obj_square)) return;
  isOpen = true;
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S3_Locker_Manager::describe(hf::Fields& f) {
  f("obj_circle", obj_circle, hf::Fields::required);
  f("obj_triangle", obj_triangle, hf::Fields::required);
  f("obj_square", obj_square, hf::Fields::required);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
