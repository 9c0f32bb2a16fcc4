/*
 * The trigger callbacks keep the manager's ClearInfo in step with whether ClearObj is inside this
 * volume, and the row buttons read its length to test the solve.
 */
#include "puzzles/Stage_013/Puzzle_S13_ClearCkeck.h"

#include <algorithm>

#include "puzzles/Stage_013/Puzzle_S13_Locker_Manager2.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S13_ClearCkeck);

namespace {
// An unset reference matches nothing, so a volume without walls is never switched off.
bool is(const hf::Ref<hf::Object>& ref, const hf::Component& other) {
  return ref && ref.get() == &other.object();
}
}  // namespace

void Puzzle_S13_ClearCkeck::onTriggerEnter(hf::Component& other) {
  if (is(right_wall, other) || is(left_wall, other)) object().setActive(false);
}

void Puzzle_S13_ClearCkeck::onTriggerStay(hf::Component& other) {
  auto& m = Puzzle_S13_Locker_Manager2::instance;
  if (!m || !is(ClearObj, other)) return;
  auto& list = m->ClearInfo;
  // Stay can report the same tile again and again; without this search one tile could fill all
  // three places of the count.
  if (std::find(list.begin(), list.end(), ClearObj) == list.end()) list.push_back(ClearObj);
}

void Puzzle_S13_ClearCkeck::onTriggerExit(hf::Component& other) {
  auto& m = Puzzle_S13_Locker_Manager2::instance;
  if (!m || !is(ClearObj, other)) return;
  std::erase(m->ClearInfo, ClearObj);
}

void Puzzle_S13_ClearCkeck::describe(hf::Fields& f) {
  f("ClearObj", ClearObj);
  f("right_wall", right_wall);
  f("left_wall", left_wall);
}
