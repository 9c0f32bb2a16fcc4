#pragma once
// The lid of the observatory's box: a row of moon tiles and a row of sun tiles, each set
// reordered by swapping two of its own tiles. The board opens half a second after both sets are
// on show (its list then runs, once); when both sets stand in their answer orders the lid swings
// open and the key inside is shown.
#include "core/ref.h"
#include "motion/easing_field.h"
#include "puzzles/PieceSwap.h"
#include "scene/component.h"

class MyEventCtrl;

class Puzzle_S17_Locker_Manager2 : public hf::Component {
  HF_COMPONENT(Puzzle_S17_Locker_Manager2)

 public:
  static constexpr double kOpenDelay = 0.5;
  static hf::Ref<Puzzle_S17_Locker_Manager2> instance;

  hf::Ref<MyEventCtrl> myEvent_clear;  // runs when the board opens
  hf::EasingField curve;               // of the lid's turn
  puzzle::Order MoonList, SunList;     // lifted, waiting to be swapped
  hf::Ref<hf::Transform> moonObj_clear, sunObj_clear;
  puzzle::Order MoonList_cur, SunList_cur;      // each set in its current order
  puzzle::Order MoonList_clear, SunList_clear;  // the answers
  hf::Ref<hf::Transform> box_cover;
  hf::Ref<hf::Transform> key_obj;
  hf::Ref<hf::Object> moon_block, sun_block;
  float duration = 1;  // seconds of the lid's turn
  bool main_isMoving = true;
  bool isBox = false;

  void ActiveBox();
  void ClearInfo();
  void OpenBox();
  void ChangeObjectOrderMoon(hf::Transform* firstObject, hf::Transform* secondObject);
  void ChangeObjectOrderSun(hf::Transform* firstObject, hf::Transform* secondObject);

  void awake() override;
  void onEnable() override;
  void update() override;
  void describe(hf::Fields& f) override;

 private:
  bool orderRead_ = false;
};
