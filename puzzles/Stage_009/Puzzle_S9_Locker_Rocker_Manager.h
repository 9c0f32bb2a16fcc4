#pragma once
// The rocker: once both of its halves are shown, its list runs half a second later, once.
#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;

class Puzzle_S9_Locker_Rocker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S9_Locker_Rocker_Manager)

 public:
  static constexpr double kOpenDelay = 0.5;

  hf::Ref<hf::Transform> R_obj, L_obj;
  bool isOpen = false;
  hf::Ref<MyEventCtrl> eventClear;

  void OpenBox();
  void update() override;
  void describe(hf::Fields& f) override;
};
