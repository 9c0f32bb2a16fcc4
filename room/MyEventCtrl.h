#pragma once
// A tappable object that plays event lists: the main list on a tap (or, for an object that wants
// an item, when the selected item is one of its ids, which is used up), the missing-item list
// otherwise. Puzzles and stage conditions start the main list through DoPuzzleClearEvent, the
// room's start through DoStartEvgent. Passes are not guarded: each call plays one of its own.
#include <vector>

#include "core/sequence.h"
#include "room/CusorType.h"
#include "room/MyEvents.h"
#include "room/Touch_Event.h"

class MyEventCtrl : public Touch_Event {
  HF_COMPONENT(MyEventCtrl)

 public:
  std::vector<hf::Ref<MyEvents>> list_myEvent;
  std::vector<hf::Ref<MyEvents>> list_dontHaveItemEvent;
  bool isCollider = true;
  CusorType cusorType = CusorType::interact;
  bool useItem = false;
  std::vector<int> useItemIds;                        // tried in order
  bool hintObject = false;                            // read by nothing
  std::vector<hf::Ref<hf::Object>> hintObjectTarget;  // handed to the search hint at start

  static constexpr double kOpenBlockSeconds = 0.1;
  static constexpr double kUseItemBlockSeconds = 0.5;

  using Touch_Event::DoEvent;
  void DoEnd(hf::Vec3 position) override;
  void UseItem();
  void DoStartEvgent();
  void DoPuzzleClearEvent();
  // Switches the object's collider; without one nothing changes.
  void Set_Collider(bool active);

  // True while a pass of any list plays, from its opening to its last step (or until it is
  // stopped). Room turning waits for it: a turn hides a half, and with it any list living there.
  static bool AnyPassPlaying() { return playingPasses_ > 0; }

  hf::Sequence PlayEvents(std::vector<hf::Ref<MyEvents>> list);
  hf::Sequence PlayEvents_UseItem(std::vector<hf::Ref<MyEvents>> list, int useItemId);

  void start() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence PlaySteps(std::vector<hf::Ref<MyEvents>> list);

  // Counts a pass for as long as its sequence lives; a stopped sequence is destroyed, and so
  // gives its count back.
  struct PassCount {
    PassCount() { ++playingPasses_; }
    ~PassCount() { --playingPasses_; }
    PassCount(const PassCount&) = delete;
    PassCount& operator=(const PassCount&) = delete;
  };
  static inline int playingPasses_ = 0;
};
