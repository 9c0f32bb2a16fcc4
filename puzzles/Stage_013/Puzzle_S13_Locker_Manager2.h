#pragma once
// Three rows of tiles behind a window of five. Three trigger volumes each wait for one tile; a
// slide that ends with all three inside solves the rows. In the gallery (stage 13) the solve
// shows the key and tips the lid back; in the observatory (stage 25) it starts the clear list.
// Solved, the slide lock stays set, so the buttons take no more touches.
#include <vector>

#include "puzzles/PuzzleFrame.h"
#include "puzzles/SlidingRow.h"
#include "scene/component.h"

class MyEventCtrl;

class Puzzle_S13_Locker_Manager2 : public hf::Component {
  HF_COMPONENT(Puzzle_S13_Locker_Manager2)

 public:
  static hf::Ref<Puzzle_S13_Locker_Manager2> instance;
  static constexpr int kTargets = 3;
  static constexpr float kLidSeconds = 0.5f;

  hf::Ref<hf::Transform> f_Floorobj, s_Floorobj, t_Floorobj;
  puzzle::TileRow f_floor, s_floor, t_floor;   // their children, in sibling order, at start
  std::vector<hf::Ref<hf::Object>> ClearInfo;  // the target tiles now inside their volumes
  bool isMoving = false;                       // a button is pressing
  bool isSlider = false;                       // a row is sliding
  hf::Ref<hf::Transform> rock;                 // the lid (stage 13)
  hf::EasingField curve;
  hf::Ref<hf::Object> key;             // shown by the solve (stage 13)
  hf::Ref<MyEventCtrl> myEvent_clear;  // started by the solve (stage 25)

  void Clear();

  void awake() override { puzzle::registerInstance(instance, this); }
  void start() override;
  void describe(hf::Fields& f) override;
};
