#pragma once
// The in-play interface and the services around a room, as the room's code reaches them. Each
// call is one line in PlayInterface.cpp. Where the screen behind a call is not in the game yet,
// the call does the least that keeps a room playable and clearable, and says so there.
#include <string>
#include <vector>

#include "core/math.h"
#include "room/CusorType.h"
#include "scene/object.h"

struct DialogueEventData;

namespace PlayInterface {

// Tap cursor, at Touch_Control's pos_cusor.
void PlayCursor(CusorType type, int useItemId);
void PlayGetGoldEffect();

// Inventory: the selected item id (-1 for none), a pickup, a use, emptying and redrawing.
int SelectedItem();
void GetItem(int itemId);
void UseItem(int itemId);
void InitInventory();
void RefleshSlots();
// The item close-up models of the current stage.
void SetStageItems();

// In-play buttons: the zoom-back button hidden (normal) or shown (zoom); the close-up's panel.
void SetButtonNormal();
void SetButtonZoom();
void SetViewButton(bool shown);
// Which screen is up, as the back key reads it.
void SetPlaySearch();
void SetPlayZoom();

// The room title card, at the end of the reveal.
void ShowTitleCard();
// Speech bubbles at a world position, a line of narration, the ending card.
void ShowTalk(const std::vector<DialogueEventData>& lines, hf::Vec3 worldPosition);
void PlayNarration(const std::string& text);
void ShowEnding(const std::string& text);
bool EndingShown();
// Hidden gold counted into the wallet from where it lay.
void AddGold(int amount, hf::Transform& from);
// The close-up tip.
void ShowTip5();

// The menu, closed when a room opens.
void CloseMenu();
// Leaving a room: closes the item close-up, the close-up's panel and blur, the speech bubble,
// the narration, the tips, the title card, the ending card and the pause menu, and lifts the input
// blocker. Called by RoomCtrl::LeaveRoom, which every way out of a room calls.
void CloseInPlay();
// The stage clear popup.
void ShowClear();
// Objects the search hint highlights.
void AddHintTargets(const std::vector<hf::Ref<hf::Object>>& objects);
// An analytics event.
void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);

}  // namespace PlayInterface
