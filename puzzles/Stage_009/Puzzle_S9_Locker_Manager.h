#pragma once
// The sliding-key lock: keys of different lengths in a frame over a grid of cubes, each sliding
// along one axis. The manager knows the keys and cubes by sibling order, which cubes each key's
// trigger touches, and where a released key settles: onto the mean of the last cubes it came to
// cover, as many as its length. The main key brought to the exit rises out and the lock's list
// runs.
#include <cstdint>
#include <map>
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "room/WorldObject.h"

class MyEventCtrl;

class Puzzle_S9_Locker_Manager : public WorldObject {
  HF_COMPONENT(Puzzle_S9_Locker_Manager)

 public:
  hf::Ref<MyEventCtrl> eventClear;
  hf::Ref<hf::Transform> key_pos;
  std::vector<hf::Ref<hf::Object>> key;
  std::vector<std::int32_t> keyMaxcount;
  std::map<int, std::vector<std::int32_t>> keydata;  // per key, the cubes its trigger touches
  hf::Ref<hf::Transform> cube_pos;
  std::vector<hf::Ref<hf::Object>> cube;
  std::int32_t main_index = 0;  // the key last pressed
  float MaxLimitpos = 360;      // pixels, handed to every key
  bool isMoving = false;        // the main key's exit has begun

  void SelectKey(hf::Object* m_key);
  void AddCubeInfo(hf::Object* m_key, hf::Object* crush_cube);
  void RemoveCubeInfo(hf::Object* m_key, hf::Object* crush_cube);
  // Where the key last pressed settles; nothing when it covers fewer cubes than its length.
  std::optional<hf::Vec3> Last_KeyPosition();
  void ClearPuzzle();
  void CallActiveTrigger() override;

  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  int indexOf(const std::vector<hf::Ref<hf::Object>>& list, hf::Object* o) const;
};
