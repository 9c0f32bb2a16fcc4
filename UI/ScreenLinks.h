#pragma once
// The calls between the screens: the pause menu, the clear popup, the main menu's buttons and the
// back key reach the menu screens only through these small functions, so that a screen is wired
// in one place. Each goes to the screen's live instance and does nothing when the scene has none;
// an "is open" question then answers no. A screen the game does not have yet says so in a toast,
// so that a button never does nothing.
#include <string>

namespace ScreenLinks {

// Says in a toast that `what` is not in the game yet (and logs it).
void NotAvailable(const std::string& what);

// The main menu, shown over the room root once the room is gone.
void ShowMenu();
// The main menu's stage page.
bool StagePageOpen();
void CloseStagePage();  // without its click

// The screens the main menu's buttons open (the shop and the settings also from the pause menu).
void ShowShop();
void ShowMailbox();
void ShowSetting();
void ShowDailyGift();
// Asks the game backend for the administrator's posts, which light the mailbox's dot.
void RequestPosts();
// The game service's leaderboard and achievements, over the settings screen.
void ShowLeaderboard();
void ShowAchievements();

// The menu screens' close buttons, as the back key presses them.
void CloseShop();
// False while the settings screen is still open: what lay over it (a game-service screen, the
// graphics panel) was closed instead.
bool CloseSetting();
void ClosePost();
void CloseDailyGift();

// The screens over everything take the back key first: a house advertisement is left early (and
// pays nothing), the consent form waits for its answer. True when one of them took it.
bool TakeBackKey();

// The hint video panel.
bool HintVideoOpen();
void CloseHintVideo();

}  // namespace ScreenLinks
