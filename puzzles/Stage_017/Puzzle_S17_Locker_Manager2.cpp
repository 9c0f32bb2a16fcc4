/*
 * Takes the box lid from locked board to open box. Once both blocks are active, update schedules
 * ActiveBox, which starts the event list and clears main_isMoving, the flag the tiles read as
 * their lock. A finished swap records its new order through one of the two ChangeObjectOrder
 * methods and then calls ClearInfo, which opens the box when both rows match.
 */
#include "puzzles/Stage_017/Puzzle_S17_Locker_Manager2.h"

#include "motion/object_tweens.h"
#include "puzzles/AreListsEqual.h"
#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S17_Locker_Manager2);

hf::Ref<Puzzle_S17_Locker_Manager2> Puzzle_S17_Locker_Manager2::instance;

void Puzzle_S17_Locker_Manager2::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S17_Locker_Manager2::onEnable() {
  // The orders are read at the first enable only; later enables keep what the swaps have recorded.
  if (orderRead_) return;
  orderRead_ = true;
  MoonList_cur = puzzle::readOrder(*moonObj_clear);
  SunList_cur = puzzle::readOrder(*sunObj_clear);
}

void Puzzle_S17_Locker_Manager2::update() {
  // isBox ends the wait for good, and isInvoking covers the half second before it is set. Without
  // the second test, each frame of the delay would schedule another ActiveBox, some 30 at 60
  // frames a second.
  if (isBox || isInvoking("ActiveBox")) return;
  if (moon_block->activeInHierarchy() && sun_block->activeInHierarchy())
    invoke("ActiveBox", kOpenDelay, [this] { ActiveBox(); });
}

void Puzzle_S17_Locker_Manager2::ActiveBox() {
  isBox = true;
  puzzle::startClearEvent(myEvent_clear);
  main_isMoving = false;
}

void Puzzle_S17_Locker_Manager2::ChangeObjectOrderMoon(hf::Transform* firstObject,
                                                       hf::Transform* secondObject) {
  puzzle::exchangeInOrder(MoonList_cur, firstObject, secondObject);
}

void Puzzle_S17_Locker_Manager2::ChangeObjectOrderSun(hf::Transform* firstObject,
                                                      hf::Transform* secondObject) {
  puzzle::exchangeInOrder(SunList_cur, firstObject, secondObject);
}

void Puzzle_S17_Locker_Manager2::ClearInfo() {
  // Both rows must be right at the same time. A finished moon row alone triggers nothing and can
  // still be swapped out of order.
  if (AreListsEqual(MoonList_clear, MoonList_cur) && AreListsEqual(SunList_clear, SunList_cur))
    OpenBox();
}

void Puzzle_S17_Locker_Manager2::OpenBox() {
  main_isMoving = true;
  puzzle::playClearSound();
  // The lid's open pose is its unrotated one: its world rotation's components, all within -1..1,
  // taken as degrees land within a degree of it.
  hf::Quat q = box_cover->rotation();
  hf::tween::rotate(*box_cover, hf::Vec3(q.x, q.y, q.z), duration).ease(curve);
  // The key appears as the lid starts to turn, not when it has finished.
  key_obj->object().setActive(true);
}

void Puzzle_S17_Locker_Manager2::describe(hf::Fields& f) {
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
  f("curve", curve);
  f("moonObj_clear", moonObj_clear, hf::Fields::required);
  f("sunObj_clear", sunObj_clear, hf::Fields::required);
  f("MoonList_clear", MoonList_clear, hf::Fields::required);
  f("SunList_clear", SunList_clear, hf::Fields::required);
  f("box_cover", box_cover, hf::Fields::required);
  f("key_obj", key_obj, hf::Fields::required);
  f("moon_block", moon_block, hf::Fields::required);
  f("sun_block", sun_block, hf::Fields::required);
  f("duration", duration);
}
