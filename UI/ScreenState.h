#pragma once
// Which menu screen is up and which play mode the room is in, written by the screens and read by
// the back key. Plain values: nothing checks their transitions.
#include "scene/component.h"

enum class MenuState {
  None = 0,
  Menu_Main = 1,
  Menu_Shop = 2,
  Menu_Setting = 3,
  Menu_Post = 4,
  Menu_DailyCheck = 5
};

class ScreenState : public hf::Component {
  HF_COMPONENT(ScreenState)

 public:
  enum class PlayState {
    None = 0,
    Play_Search = 1,
    Play_Inventory = 2,
    Play_Zoom = 3,
    Play_View = 4
  };

  static hf::Ref<ScreenState> instance;

  MenuState menuState = MenuState::None;
  PlayState playState = PlayState::None;

  void awake() override;
  void describe(hf::Fields& f) override;
};
