#pragma once
// The screens the main menu's buttons open. Each one that the game does not have yet is a
// stand-in that logs and shows the "not available" toast, so a button never does nothing.
namespace MenuScreens {

void ShowShop();
void ShowMailbox();
void ShowSetting();
void ShowDailyGift();
// Asks the game backend for the administrator's posts, which light the mailbox's dot.
void RequestPosts();

}  // namespace MenuScreens
