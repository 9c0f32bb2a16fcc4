/*
 * Steps a piece through its symbols by switching objects on and off, and keeps a lock's list of
 * answers in step with what each piece shows.
 */
#include "puzzles/SymbolSelector.h"

#include <algorithm>

#include "scene/object.h"

void SymbolSelector::TakeSymbols(hf::Object& holder, bool showOnlyCurrent) {
  for (auto& child : holder.children()) {
    objectsList.push_back(child.get());
    if (showOnlyCurrent) child->setActive(false);
  }
  if (showOnlyCurrent && !objectsList.empty()) SymbolAt(currentIndex)->setActive(true);
}

void SymbolSelector::ShowNext() {
  if (objectsList.empty()) return;
  if (hf::Object* shown = SymbolAt(currentIndex)) shown->setActive(false);
  // The remainder wraps the index: with four symbols, 3 goes to 0.
  currentIndex = (currentIndex + 1) % int(objectsList.size());
  SymbolAt(currentIndex)->setActive(true);
}

hf::Object* SymbolSelector::SymbolAt(int index) const {
  if (index < 0 || index >= int(objectsList.size())) return nullptr;
  return objectsList[index].get();
}

// An answer index outside the symbols returns false and leaves the list alone. Stepping off the
// answer removes it, and the search before the insert keeps it from being listed twice.
bool KeepAnswerIn(std::vector<hf::Ref<hf::Object>>& list, const SymbolSelector& piece,
                  int clear_count) {
  auto& symbols = piece.objectsList;
  if (clear_count < 0 || clear_count >= int(symbols.size())) return false;
  if (piece.currentIndex != clear_count) {
    std::erase(list, symbols[clear_count]);
    return false;
  }
  hf::Ref<hf::Object> shown = symbols[clear_count];
  if (std::find(list.begin(), list.end(), shown) != list.end()) return false;
  list.push_back(shown);
  return true;
}
