#pragma once
// A wheel of the lighthouse's dial: each tap turns it at once to its next digit (it has no lock
// of its own and does not move) and the dial checks. Its label is dark until the dial opens.
#include "core/ref.h"
#include "room/Touch_Event.h"

namespace hf {
class TextMesh;
}
class Puzzle_S27_Locker_Manager_;

class Puzzle_S27_Locker_Button : public Touch_Event {
  HF_COMPONENT(Puzzle_S27_Locker_Button)

 public:
  hf::Ref<Puzzle_S27_Locker_Manager_> manager;
  hf::Ref<hf::TextMesh> tmp_num;
  int myNum = 0;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override { OnPress(); }
  void OnPress();
  // The label lit white.
  void Clear();

  void start() override;
  void describe(hf::Fields& f) override;
};
