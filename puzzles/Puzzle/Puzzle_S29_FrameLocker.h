#pragma once
// The portrait gallery's wall of frames: it watches four frame objects, which the room shows as
// each portrait is hung, and plays its clear list once, in the first frame in which all four have
// their own active flag set (their parents are not asked). With fewer than four it never fires.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;

class Puzzle_S29_FrameLocker : public hf::Component {
  HF_COMPONENT(Puzzle_S29_FrameLocker)

 public:
  static constexpr int kFrames = 4;

  hf::Ref<MyEventCtrl> myEvent_clear;
  std::vector<hf::Ref<hf::Object>> obj_frame;
  bool isClear = false;

  void update() override;
  void describe(hf::Fields& f) override;
};
