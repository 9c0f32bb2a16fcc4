#pragma once
// A frame that turns a quarter turn about its own x at each touch, in half a second, silently.
// A touch during a turn only writes its log line.
#include "core/ref.h"
#include "core/sequence.h"
#include "room/Touch_Event.h"

class TurnFrame : public Touch_Event {
  HF_COMPONENT(TurnFrame)

 public:
  static constexpr double kSeconds = 0.5;

  hf::Ref<hf::Transform> frame;
  bool isRotating = false;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  hf::Sequence RotateFrame();
  void describe(hf::Fields& f) override { f("frame", frame, hf::Fields::required); }
};
