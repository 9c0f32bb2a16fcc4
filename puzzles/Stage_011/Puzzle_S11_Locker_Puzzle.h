#pragma once
// A figure of the chess cafe: a tap picks the figure the finger is on (by a ray from the room's
// camera), selects it and sinks it by 1.15, or deselects it and raises it again; the room cannot
// turn while it moves.
#include "core/math.h"
#include "core/ref.h"
#include "core/sequence.h"
#include "room/Touch_Event.h"

class Puzzle_S11_Locker_Manager;

class Puzzle_S11_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S11_Locker_Puzzle)

 public:
  static constexpr float kTravel = 1.15f;  // world units down when selected

  hf::Ref<Puzzle_S11_Locker_Manager> manager;
  float movetime = 1.5f;
  hf::Ref<hf::Object> TargetObj;
  hf::Vec3 curPos{0};
  hf::Vec3 targetPosition{0};

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void SelectObject();
  hf::Vec3 GetPos() const { return curPos - hf::Vec3(0, kTravel, 0); }
  hf::Vec3 ReturnPos() const { return curPos + hf::Vec3(0, kTravel, 0); }
  hf::Sequence MoveObject();

  void start() override;
  void describe(hf::Fields& f) override;
};
