#pragma once
// The back key closes whatever is on top, one thing a press, and at the bottom asks whether to
// quit. It reads the key once a frame and goes by the game state and the screen state.
#include "scene/component.h"

class ScreenState;

class BackKeyCtrl : public hf::Component {
  HF_COMPONENT(BackKeyCtrl)

 public:
  hf::Ref<ScreenState> screenState;  // may be empty: the shared instance is used

  // One press: what the key does now.
  void Press();
  void Check_State_Title();
  void Check_State_Menu();
  void Check_State_Play();
  void QuitGame();

  void update() override;
  void describe(hf::Fields& f) override;

 private:
  ScreenState* State() const;
  void AskToQuit();
  // The menu screen on top closed by its own handler, and the state cleared. False when none is.
  bool CloseMenuScreen();
};
