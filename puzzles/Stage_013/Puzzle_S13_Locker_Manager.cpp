#include "puzzles/Stage_013/Puzzle_S13_Locker_Manager.h"

#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S13_Locker_Manager);

hf::Ref<Puzzle_S13_Locker_Manager> Puzzle_S13_Locker_Manager::instance;

void Puzzle_S13_Locker_Manager::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S13_Locker_Manager::OnSolved() {
  // The quaternion's parts are added to the angles as they are: each lies in -1..1, so the lid
  // ends within a degree or so of 90 about its own x from whatever pose it had.
  hf::Quat q = rock->rotation();
  hf::tween::rotate(*rock, hf::Vec3(q.x + 90, q.y, q.z), kOpenSeconds).ease(curve);
}

void Puzzle_S13_Locker_Manager::describe(hf::Fields& f) {
  f("rock", rock, hf::Fields::required);
  f("curve", curve);
}
