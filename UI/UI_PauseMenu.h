#pragma once
// The pause menu over a room: resume, shop, settings and home (leave the room for the main
// menu). It pauses the music while open. Opened by the in-play pause button and the back key.
#include "core/sequence.h"
#include "scene/component.h"
#include "scene/object.h"

class UI_PauseMenu : public hf::Component {
  HF_COMPONENT(UI_PauseMenu)

 public:
  static hf::Ref<UI_PauseMenu> instance;

  hf::Ref<hf::Object> root_menu;  // the panel with its dimmed backdrop
  bool isPause = false;           // the menu is open; the back key then resumes

  static constexpr float kFadeSeconds = 0.5f;

  void Show_PauseMenu();
  // Also the back key's action while the menu is open.
  void Click_Resum();
  // The shop and the settings open over the menu and close back to it.
  void Click_Shop();
  void Click_Setting();
  // Leaves the room behind a fade for the main menu. The music stays paused: the next room's
  // title card starts that room's music. A second press while leaving does nothing.
  void Click_Home();
  // Hides the menu at once, without a sound and with the music left as it is.
  void Close();

  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence Leave();
  hf::SequenceHandle leaving_;
};
