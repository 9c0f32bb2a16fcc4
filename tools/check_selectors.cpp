// The limits of the symbol-selector locks that their fields cannot say. A lock counts its
// matched selectors against a number fixed in its code (four, six, or four in each set); each
// selector steps through the children of its holder and matches at its answer's index; the set
// lock writes each selector's index into its own entry of a list compared with the answer.
#include <algorithm>
#include <string>

#include "puzzles/Stage_016/Puzzle_S16_Locker_Manager2.h"
#include "puzzles/Stage_016/Puzzle_S16_Locker_Puzzle2.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager3.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Puzzle3.h"
#include "puzzles/Stage_022/Puzzle_S22_Locker_Manager.h"
#include "puzzles/Stage_022/Puzzle_S22_Locker_Puzzle.h"
#include "puzzles/Stage_025/Puzzle_S25_Locker_Manager.h"
#include "puzzles/Stage_025/Puzzle_S25_Locker_Puzzle.h"
#include "scene/transform.h"
#include "tools/prefab_runtimes.h"

namespace {

// Bundles the report with the file being checked, so a fault needs only the component it concerns.
// Both are held by reference, so a Where must not outlive the prefab callback that makes it.
struct Where {
  CheckReport& report;
  const std::string& file;
  void fault(const hf::Component& c, const std::string& field, const std::string& message) {
    report.fault(file, c.object().path(), field, message);
  }
};

// A selector's symbols: the holder's children. Reports a holder without any, and an answer
// that lies outside them; returns how many.
int checkSymbols(Where& at, const hf::Component& piece, const hf::Object* holder,
                 const char* answerField, int answer) {
  // A missing holder is treated as one without children, so callers may pass null.
  int n = holder ? int(holder->childCount()) : 0;
  // An empty holder gives one fault, not two, because the answer is judged only when there are
  // symbols. Indices start at 0: with five symbols, 4 is the last valid answer. A null answerField
  // skips that test, for selectors whose answer is kept elsewhere.
  if (n == 0) {
    at.fault(piece, "", "a selector shows one of its holder's children, and its holder has none");
  } else if (answerField && (answer < 0 || answer >= n)) {
    at.fault(piece, answerField,
             std::to_string(answer) + " is not the index of one of its " + std::to_string(n) +
                 " symbols, so it never matches and the lock never opens");
  }
  return n;
}

// Null for a piece without children, which checkSymbols then reports as a holder with no symbols.
const hf::Object* firstChild(const hf::Component& piece) {
  return piece.object().childCount() ? &piece.object().child(0) : nullptr;
}

// The number must agree exactly, so a surplus selector is reported as well as a missing one.
template <class Piece>
void checkCount(Where& at, const std::vector<Piece*>& pieces, const hf::Component& lock,
                std::size_t needed) {
  if (pieces.size() != needed)
    at.fault(lock, "",
             "it opens when " + std::to_string(needed) + " selectors match, and it has " +
                 std::to_string(pieces.size()));
}

void checkFour(Where& at, hf::Runtime& runtime) {
  auto locks = componentsOf<Puzzle_S22_Locker_Manager>(runtime);
  auto pieces = componentsOf<Puzzle_S22_Locker_Puzzle>(runtime);
  // These selectors name their holder in a field, so an unset `num` is passed on as null.
  for (auto* p : pieces)
    checkSymbols(at, *p, p->num ? &p->num->object() : nullptr, "clear_count", p->clear_count);
  // Each lock is held against the same list, which takes in every selector of the prefab.
  for (auto* lock : locks)
    checkCount(at, pieces, *lock, Puzzle_S22_Locker_Manager::kSelectors);
  if (!locks.empty()) at.report.count("symbol locks", int(locks.size()));
}

void checkSix(Where& at, hf::Runtime& runtime) {
  auto locks = componentsOf<Puzzle_S25_Locker_Manager>(runtime);
  auto pieces = componentsOf<Puzzle_S25_Locker_Puzzle>(runtime);
  for (auto* p : pieces) {
    // Here the selector's own object is the holder, so its direct children are the symbols.
    int n = checkSymbols(at, *p, &p->object(), "clear_count", p->clear_count);
    // The starting index has the same bounds as the answer. The test on n avoids a second fault
    // for a selector already reported as having no symbols.
    if (n > 0 && (p->currentIndex < 0 || p->currentIndex >= n))
      at.fault(*p, "currentIndex", "it starts on a symbol it does not have");
  }
  for (auto* lock : locks)
    checkCount(at, pieces, *lock, Puzzle_S25_Locker_Manager::kSelectors);
  if (!locks.empty()) at.report.count("symbol locks", int(locks.size()));
}

void checkSets(Where& at, hf::Runtime& runtime) {
  for (auto* p : componentsOf<Puzzle_S16_Locker_Puzzle2>(runtime))
    checkSymbols(at, *p, firstChild(*p), "clear_count", p->clear_count);
  auto locks = componentsOf<Puzzle_S16_Locker_Manager2>(runtime);
  for (auto* lock : locks) {
    // Each holder is paired with the isHeart value its selectors must carry and the field name to
    // report, so one loop body serves both sets.
    for (auto [holder, heart, field] :
         {std::tuple{lock->h_ojb, true, "h_ojb"}, std::tuple{lock->d_ojb, false, "d_ojb"}}) {
      std::size_t n = 0;
      for (auto& child : holder->object().children()) {
        auto* p = child->getComponent<Puzzle_S16_Locker_Puzzle2>();
        if (!p) continue;
        // Counted before its flag is checked, so a selector with the wrong isHeart gives a fault
        // of its own without also making the set look short. Children that are not selectors are
        // passed over.
        ++n;
        if (p->isHeart != heart)
          at.fault(*p, "isHeart",
                   std::string("it stands in the ") + (heart ? "hearts" : "diamonds") +
                       " and counts for the other set");
      }
      if (n != std::size_t(Puzzle_S16_Locker_Manager2::kSetSize))
        at.fault(
            *lock, field,
            "a set is done when its four selectors match, and this one has " + std::to_string(n));
    }
  }
  if (!locks.empty()) at.report.count("symbol locks", int(locks.size()));
}

void checkSetLock(Where& at, hf::Runtime& runtime) {
  auto locks = componentsOf<Puzzle_S21_Locker_Manager3>(runtime);
  // The largest symbol count among the selectors, used further down as the upper bound for the
  // answer's values. It stays 0 when there are none, and then every value is out of range.
  int most = 0;
  for (auto* p : componentsOf<Puzzle_S21_Locker_Puzzle3>(runtime)) {
    // No answer is passed, since in this lock the wanted indices stand in ClearCheck and not on
    // the selector.
    most = std::max(most, checkSymbols(at, *p, firstChild(*p), nullptr, 0));
    for (auto* lock : locks) {
      // The number indexes ClearInfo, so with four entries 0 to 3 are valid. It is tested against
      // every lock in the prefab.
      if (p->clear_list_num < 0 || p->clear_list_num >= int(lock->ClearInfo.size()))
        at.fault(*p, "clear_list_num",
                 "its lock's ClearInfo has no entry " + std::to_string(p->clear_list_num));
    }
  }
  for (auto* lock : locks) {
    if (lock->ClearInfo.size() != lock->ClearCheck.size())
      at.fault(*lock, "ClearCheck",
               "it opens when ClearInfo holds as many values as ClearCheck, and it holds " +
                   std::to_string(lock->ClearInfo.size()) + " to " +
                   std::to_string(lock->ClearCheck.size()));
    for (int v : lock->ClearCheck) {
      // Symbol indices start at 0: if the largest selector has six symbols, 5 passes and 6 is
      // reported.
      if (v < 0 || v >= most) {
        at.fault(*lock, "ClearCheck", std::to_string(v) + " is shown by none of its selectors");
        // One bad value is enough to report the lock; later ones in the same list are not named.
        break;
      }
    }
  }
  if (!locks.empty()) at.report.count("symbol locks", int(locks.size()));
}

}  // namespace

void checkSelectors(CheckReport& report) {
  forEachPrefab(report, [&](const std::string& file, hf::Runtime& runtime) {
    // Made anew for each prefab because it refers to that call's file name; the four checks then
    // share it and do not depend on their order.
    Where at{report, file};
    checkFour(at, runtime);
    checkSix(at, runtime);
    checkSets(at, runtime);
    checkSetLock(at, runtime);
  });
}
