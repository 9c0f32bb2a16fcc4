#pragma once
// A room's hidden bag of gold: a tap gives 50 gold, once per stage for good.
#include "room/Touch_Event.h"

class GoldItem : public Touch_Event {
  HF_COMPONENT(GoldItem)

 public:
  static constexpr int kGold = 50;

  using Touch_Event::DoEvent;
  void DoEnd(hf::Vec3 position) override;

  void start() override;
};
