#pragma once
// A trigger volume of the tile rows that waits for one tile: while that tile stays inside, it is
// in the manager's ClearInfo; when it leaves, it is taken out. A touch of either wall object
// switches the volume off for the rest of the room.
#include "core/ref.h"
#include "scene/component.h"

class Puzzle_S13_ClearCkeck : public hf::Component {
  HF_COMPONENT(Puzzle_S13_ClearCkeck)

 public:
  hf::Ref<hf::Object> ClearObj;
  hf::Ref<hf::Object> right_wall, left_wall;

  void onTriggerEnter(hf::Component& other) override;
  void onTriggerStay(hf::Component& other) override;
  void onTriggerExit(hf::Component& other) override;
  void describe(hf::Fields& f) override;
};
