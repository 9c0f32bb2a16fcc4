#pragma once
// What the symbol-selector locks share: a piece that shows one of its symbols (the children of a
// holder, in sibling order) at a time, and steps to the next, round, at a touch. The lock opens
// when every selector shows its answer; a wrong symbol simply stays, there is no failure.
#include <vector>

#include "core/ref.h"
#include "room/Touch_Event.h"

class SymbolSelector : public Touch_Event {
 public:
  std::vector<hf::Ref<hf::Object>> objectsList;  // the symbols, taken when the room starts
  int currentIndex = 0;                          // the symbol shown

  // Hides the shown symbol and shows the next one, round.
  void ShowNext();

 protected:
  // Takes the holder's children as the symbols. With `showOnlyCurrent`, hides them all and shows
  // the one at currentIndex; otherwise their active states stay as the scene has them.
  void TakeSymbols(hf::Object& holder, bool showOnlyCurrent);
  // The symbol at an index, or nullptr when the index lies outside the list (an answer no
  // symbol has never matches).
  hf::Object* SymbolAt(int index) const;
};

// The order-free progress of a selector lock: its answer symbol is in `list` while the selector
// shows it. Returns true when the shown symbol has just been added.
bool KeepAnswerIn(std::vector<hf::Ref<hf::Object>>& list, const SymbolSelector& piece,
                  int clear_count);
