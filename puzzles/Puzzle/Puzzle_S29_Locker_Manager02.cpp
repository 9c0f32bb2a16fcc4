/*
 * Holds the current order of the frames and the lock around it. main_isMoving starts true, so
 * frames refuse taps until ActiveBox clears it, and ClearInfo sets it again once the order
 * matches. In between, a finished swap calls ChangeObjectOrderMoon and then ClearInfo.
 */
#include "puzzles/Puzzle/Puzzle_S29_Locker_Manager02.h"

#include "puzzles/AreListsEqual.h"
#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S29_Locker_Manager02);

hf::Ref<Puzzle_S29_Locker_Manager02> Puzzle_S29_Locker_Manager02::instance;

void Puzzle_S29_Locker_Manager02::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S29_Locker_Manager02::onEnable() {
  // Enabling can happen more than once; a second read would overwrite the order that swaps have
  // recorded in frame_cur.
  if (orderRead_) return;
  orderRead_ = true;
  frame_cur = puzzle::readOrder(*frame_obj_clear);
}

void Puzzle_S29_Locker_Manager02::update() {
  // isBox stops this after opening, and isInvoking stops a second call from being scheduled while
  // the first is pending.
  if (!isBox && !isInvoking("ActiveBox")) {
    for (const auto& frame : frame_cur) {
      if (!frame->object().activeInHierarchy()) continue;
      invoke("ActiveBox", kOpenDelay, [this] { ActiveBox(); });
      break;
    }
  }
  puzzle::refreshHighlights(zoom, delayTimer, {&frameList}, {&frameList});
}

void Puzzle_S29_Locker_Manager02::ActiveBox() {
  isBox = true;
  puzzle::startClearEvent(myEvent_start);
  main_isMoving = false;
}

void Puzzle_S29_Locker_Manager02::ChangeObjectOrderMoon(hf::Transform* firstObject,
                                                        hf::Transform* secondObject) {
  puzzle::exchangeInOrder(frame_cur, firstObject, secondObject);
}

void Puzzle_S29_Locker_Manager02::ClearInfo() {
  if (!AreListsEqual(frame_clear, frame_cur)) return;
  puzzle::playClearSound();
  main_isMoving = true;
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S29_Locker_Manager02::describe(hf::Fields& f) {
  f("myEvent_start", myEvent_start, hf::Fields::required);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("frame_obj_clear", frame_obj_clear, hf::Fields::required);
  f("frame_clear", frame_clear, hf::Fields::required);
}
