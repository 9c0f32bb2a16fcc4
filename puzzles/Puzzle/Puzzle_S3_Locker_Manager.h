#pragma once
// The playroom's shape sorter: it watches the circle, the triangle and the square, which the
// room's own lists show as they go in, and plays its clear list once, in the first frame in which
// all three are shown (each and every parent). Hiding one afterwards changes nothing.
#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;

class Puzzle_S3_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S3_Locker_Manager)

 public:
  hf::Ref<hf::Object> obj_circle, obj_triangle, obj_square;
  hf::Ref<MyEventCtrl> myEvent_clear;
  bool isOpen = false;

  void update() override;
  void describe(hf::Fields& f) override;
};
