/*
 * Holds what the row buttons, the slide manager and the trigger volumes share: the rows, the list
 * of tiles in place and the two locks. start fills the rows from their holders, buttons then hand
 * a row to the slide manager, and Clear plays the ending that fits the stage.
 */
#include "puzzles/Stage_013/Puzzle_S13_Locker_Manager2.h"

#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "room/MyEventCtrl.h"
#include "room/StageManager.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S13_Locker_Manager2);

hf::Ref<Puzzle_S13_Locker_Manager2> Puzzle_S13_Locker_Manager2::instance;

void Puzzle_S13_Locker_Manager2::start() {
  puzzle::TileRow* rows[] = {&f_floor, &s_floor, &t_floor};
  hf::Ref<hf::Transform>* holders[] = {&f_Floorobj, &s_Floorobj, &t_Floorobj};
  for (int i = 0; i < 3; ++i) {
    // The holder's children go after whatever the row already contains.
    puzzle::TileRow more = puzzle::childrenOf(**holders[i]);
    rows[i]->insert(rows[i]->end(), more.begin(), more.end());
  }
}

void Puzzle_S13_Locker_Manager2::Clear() {
  // Without a StageManager the stage is -1, which matches neither ending, so Clear does nothing.
  int stage = StageManager::instance ? StageManager::instance->myStage : -1;
  if (stage == 25) {
    puzzle::playClearSound();
    puzzle::startClearEvent(myEvent_clear);
  } else if (stage == 13) {
    key->setActive(true);
    puzzle::playClearSound();
    // Nothing here resets the press lock, so it outlasts the lid's tween.
    isMoving = true;
    // The lid's angles come from the components of its world rotation, which lie within 1 of 0:
    // it ends about -90 degrees about its own x, wherever it stood.
    hf::Quat q = rock->rotation();
    hf::tween::rotate(*rock, hf::Vec3(q.x - 90, q.y, q.z), kLidSeconds).ease(curve);
  }
}

void Puzzle_S13_Locker_Manager2::describe(hf::Fields& f) {
  f("f_Floorobj", f_Floorobj, hf::Fields::required);
  f("s_Floorobj", s_Floorobj, hf::Fields::required);
  f("t_Floorobj", t_Floorobj, hf::Fields::required);
  f("rock", rock);
  f("curve", curve);
  f("key", key);
  f("myEvent_clear", myEvent_clear);
}
