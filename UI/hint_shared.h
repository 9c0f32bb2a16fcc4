#pragma once
// What the two paid hints share.

// The stage being played: the room's own, or the one the game last started.
int HintStage();
// The OK popup that says the wallet is short, in the player's language.
void ShowGoldShort();
