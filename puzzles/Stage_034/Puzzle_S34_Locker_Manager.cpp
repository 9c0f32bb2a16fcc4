/*
 * Keeps the tiles' grid order in clear_objs and tests it for equal line sums. The tiles call in
 * after each swap: first the exchange in the order, then ClearCheck().
 */
#include "puzzles/Stage_034/Puzzle_S34_Locker_Manager.h"

#include <array>

#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_034/Puzzle_S34_Locker_Puzzle.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S34_Locker_Manager);

hf::Ref<Puzzle_S34_Locker_Manager> Puzzle_S34_Locker_Manager::instance;

void Puzzle_S34_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S34_Locker_Manager::onEnable() {
  // A later enabling must not read the order again, or it would replace the list that the swaps
  // have been updating.
  if (orderRead_) return;
  orderRead_ = true;
  clear_objs = puzzle::readOrder(*clear_obj);
}

void Puzzle_S34_Locker_Manager::update() {
  puzzle::refreshHighlights(zoom, delayTimer, {&frameList}, {&frameList});
}

void Puzzle_S34_Locker_Manager::ChangeObjectOrderMoon(hf::Transform* firstObject,
                                                      hf::Transform* secondObject) {
  puzzle::exchangeInOrder(clear_objs, firstObject, secondObject);
}

void Puzzle_S34_Locker_Manager::ClearCheck() {
  std::array<int, kTiles> g{};
  for (int i = 0; i < kTiles; ++i)
    g[i] = hf::at_index(clear_objs, i)->object().getComponent<Puzzle_S34_Locker_Puzzle>()->count;
  // Rows first, then columns; the first sum that differs ends the test.
  for (int r = 0; r < kSide; ++r) {
    // For r = 1 this adds places 3, 4 and 5. Only the sum counts, so 1 + 2 + 3 and 2 + 2 + 2 both
    // pass.
    if (g[r * kSide] + g[r * kSide + 1] + g[r * kSide + 2] != kLineSum) return;
  }
  for (int c = 0; c < kSide; ++c) {
    // For c = 1 this adds places 1, 4 and 7. Diagonals are not tested.
    if (g[c] + g[c + kSide] + g[c + 2 * kSide] != kLineSum) return;
  }
  puzzle::playClearSound();
  // The tiles read this flag in BoardLocked(), so it is set before the clear event starts.
  main_isMoving = true;
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S34_Locker_Manager::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("clear_obj", clear_obj, hf::Fields::required);
}
