/*
 * Judges the cabinet from the doors' own isOpen flags. OpenCheck and CloseCheck store their
 * results, and StageClear reads only those, so both must run before it.
 */
#include "puzzles/Stage_031/Puzzle_S31_Locker_Manager.h"

#include <algorithm>

#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_031/Puzzle_S31_Locker_Puzzle.h"
#include "room/MyEventCtrl.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S31_Locker_Manager);

hf::Ref<Puzzle_S31_Locker_Manager> Puzzle_S31_Locker_Manager::instance;

namespace {

bool allDoors(const std::vector<hf::Ref<hf::Transform>>& list, bool open) {
  // An empty list gives true, so a cabinet with no doors to shut needs only its open ones.
  return std::all_of(list.begin(), list.end(), [open](const hf::Ref<hf::Transform>& entry) {
    return entry->getComponent<Puzzle_S31_Locker_Puzzle>()->isOpen == open;
  });
}

}  // namespace

void Puzzle_S31_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S31_Locker_Manager::OpenCheck() {
  isOpen = allDoors(open_Info, true);
}

void Puzzle_S31_Locker_Manager::CloseCheck() {
  isClose = allDoors(close_Info, false);
}

void Puzzle_S31_Locker_Manager::StageClear() {
  if (!isOpen || !isClose) return;
  puzzle::playClearSound();
  // Raised again for good, since the door that has just finished turning cleared it.
  isRotating = true;
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S31_Locker_Manager::describe(hf::Fields& f) {
  f("open_Info", open_Info);
  f("close_Info", close_Info);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
