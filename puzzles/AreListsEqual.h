#pragma once
// The ordered comparison of the sequence puzzles: the progress list against the answer list,
// element by element. Scene objects and transforms compare by identity, integers by value.
#include <cstddef>
#include <vector>

template <class T>
bool AreListsEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
  if (list1.size() != list2.size()) return false;
  for (std::size_t i = 0; i < list1.size(); ++i) {
    if (!(list1[i] == list2[i])) return false;
  }
  return true;
}
