#pragma once
// The calls from the pause menu and the back key into the menu screens: the main menu and its
// stage page, the shop, the settings, the mailbox, the daily gift and the hint video. Each is one
// small function here, so that a screen is wired in one place. A screen reached by its component's
// type name is found in the current scene and asked by method name; where it is not in the scene
// the call does nothing, and its "is open" question answers no.
#include <string_view>

namespace ScreenLinks {

// The main menu, shown over the room root once the room is gone.
void ShowMenu();
// The main menu's stage page.
bool StagePageOpen();
void CloseStagePage();  // without its click

// The menu screens' close buttons, as the back key presses them.
void CloseShop();
void CloseSetting();
void ClosePost();
void CloseDailyGift();

// The shop and the settings, opened over the pause menu. A screen that is not in the scene says
// so in a toast.
void ShowShop();
void ShowSetting();

// The hint video panel.
bool HintVideoOpen();
void CloseHintVideo();

// Calls `method` on the first component of type `typeName` in the current scene (inactive ones
// too). False when there is none or it has no such method.
bool Call(std::string_view typeName, std::string_view method);

}  // namespace ScreenLinks
