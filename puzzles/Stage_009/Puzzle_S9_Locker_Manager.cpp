/*
 * Keeps the lock's bookkeeping by index: awake numbers keys and cubes by sibling order and hands
 * each key its back reference and drag limit. Trigger contacts reported by the keys add and remove
 * cube numbers in keydata. A press stores its key in main_index, and Last_KeyPosition later reads
 * that key's list and length to find where it rests.
 */
#include "puzzles/Stage_009/Puzzle_S9_Locker_Manager.h"

#include <algorithm>

#include "core/log.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_009/Puzzle_S9_Locker_Puzzle.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S9_Locker_Manager);

void Puzzle_S9_Locker_Manager::awake() {
  WorldObject::awake();
  hf::Object& keys = key_pos->object();
  // key, keydata and keyMaxcount must share one index per key, so a child without the piece
  // component stops the setup instead of shifting the later entries.
  for (std::size_t i = 0; i < keys.childCount(); ++i) {
    hf::Object& k = keys.child(i);
    key.emplace_back(&k);
    keydata[int(i)] = {};
    auto* piece = k.getComponent<Puzzle_S9_Locker_Puzzle>();
    if (!piece) throw hf::ScriptError(k.path() + " is a key with no Puzzle_S9_Locker_Puzzle");
    piece->rhManager = this;
    piece->_Maxlimit = MaxLimitpos;
    keyMaxcount.push_back(piece->MaxKeyCount);
  }
  for (auto& c : cube_pos->object().children())
    cube.emplace_back(c.get());
}

int Puzzle_S9_Locker_Manager::indexOf(const std::vector<hf::Ref<hf::Object>>& list,
                                      hf::Object* o) const {
  auto it = std::find(list.begin(), list.end(), o);
  return it == list.end() ? -1 : int(it - list.begin());
}

void Puzzle_S9_Locker_Manager::SelectKey(hf::Object* m_key) {
  // Must run before the released key asks Last_KeyPosition, which takes no key and goes by this
  // index.
  main_index = indexOf(key, m_key);
  hf::log::info("{}", m_key->name());
}

void Puzzle_S9_Locker_Manager::AddCubeInfo(hf::Object* m_key, hf::Object* crush_cube) {
  int k = indexOf(key, m_key), c = indexOf(cube, crush_cube);
  // A key's trigger also meets objects that are not cubes; they get -1 and leave no entry.
  if (k < 0 || c < 0) return;
  auto& list = keydata[k];
  // A cube is listed once, since a second entry would weigh double in the mean.
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

void Puzzle_S9_Locker_Manager::RemoveCubeInfo(hf::Object* m_key, hf::Object* crush_cube) {
  int k = indexOf(key, m_key), c = indexOf(cube, crush_cube);
  if (k < 0 || c < 0) return;
  auto& list = keydata[k];
  auto it = std::find(list.begin(), list.end(), c);
  if (it == list.end()) return;
  list.erase(it);
  // After a removal the list is in cube order again, so its tail holds the highest numbers until a
  // new contact is appended: {4, 5, 6, 2} without 6 becomes {2, 4, 5}.
  std::sort(list.begin(), list.end());
}

std::optional<hf::Vec3> Puzzle_S9_Locker_Manager::Last_KeyPosition() {
  const auto& list = hf::at(keydata, int(main_index));
  int k = hf::at_index(keyMaxcount, main_index);
  // Also keeps the division from zero and the unsigned start index below from wrapping.
  if (k <= 0 || int(list.size()) < k) return std::nullopt;
  hf::Vec3 sum(0);
  // With k = 3 and list {2, 3, 4, 5}, i starts at 1 and the result is the mean of cubes 3, 4 and
  // 5.
  for (std::size_t i = list.size() - k; i < list.size(); ++i)
    sum += hf::at_index(cube, list[i])->transform().position();
  return sum / float(k);
}

void Puzzle_S9_Locker_Manager::ClearPuzzle() {
  puzzle::playClearSound();
  puzzle::startClearEvent(eventClear);
}

void Puzzle_S9_Locker_Manager::CallActiveTrigger() {
  WorldObject::CallActiveTrigger();
  for (auto& [index, list] : keydata)
    std::sort(list.begin(), list.end());
}

void Puzzle_S9_Locker_Manager::describe(hf::Fields& f) {
  WorldObject::describe(f);
  f("eventClear", eventClear, hf::Fields::required);
  f("key_pos", key_pos, hf::Fields::required);
  f("cube_pos", cube_pos, hf::Fields::required);
  f("MaxLimitpos", MaxLimitpos);
}
