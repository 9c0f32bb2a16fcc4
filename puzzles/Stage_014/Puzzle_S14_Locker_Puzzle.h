#pragma once
// A slot of the key box: touched after its item was the last one used up, it shows its key and
// lifts it by two units along the key's own y; each further touch lifts it again. No sound, no
// lock.
#include "core/ref.h"
#include "room/Touch_Event.h"

class Puzzle_S14_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S14_Locker_Puzzle)

 public:
  static constexpr float kLift = 2;

  hf::Ref<hf::Transform> key;
  int clear_num = 0;  // the item that reveals it
  float duration = 0.5f;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void MoveKey();
  void describe(hf::Fields& f) override;
};
