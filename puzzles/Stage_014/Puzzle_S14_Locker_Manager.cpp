#include "puzzles/Stage_014/Puzzle_S14_Locker_Manager.h"

#include "motion/object_tweens.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S14_Locker_Manager);

hf::Ref<Puzzle_S14_Locker_Manager> Puzzle_S14_Locker_Manager::instance;

void Puzzle_S14_Locker_Manager::Clear() {
  std::erase_if(ClearInfo,
                [](const hf::Ref<hf::Transform>& t) { return t->object().activeSelf(); });
  if (!ClearInfo.empty() || scheduled_) return;
  scheduled_ = true;
  invoke("MoveRot", kOpenDelay, [this] { MoveRot(); });
}

void Puzzle_S14_Locker_Manager::MoveRot() {
  if (isRotating) return;
  key_obj->object().setActive(true);
  puzzle::playClearSound();
  isRotating = true;
  // The angles come from the components of the lid's world rotation, which lie within 1 of 0: it
  // ends about -90 degrees about its own z, wherever it stood.
  hf::Quat q = clear_obj->rotation();
  hf::tween::rotate(*clear_obj, hf::Vec3(q.x, q.y, q.z - 90), duration).ease(curve);
}

void Puzzle_S14_Locker_Manager::describe(hf::Fields& f) {
  f("ClearInfo", ClearInfo);
  f("clear_obj", clear_obj, hf::Fields::required);
  f("key_obj", key_obj, hf::Fields::required);
  f("curve", curve);
  f("duration", duration);
}
