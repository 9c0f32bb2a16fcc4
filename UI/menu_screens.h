#pragma once
// The screens the main menu's buttons open. The shop, the mailbox and the daily gift are not in
// the game yet: each is a stand-in that logs and shows the "not available" toast, so a button
// never does nothing.
namespace MenuScreens {

void ShowShop();
void ShowMailbox();
void ShowSetting();
void ShowDailyGift();
// Asks the game backend for the administrator's posts, which light the mailbox's dot.
void RequestPosts();

}  // namespace MenuScreens
