// The limits of the puzzles that the field declarations cannot say: each object template under
// Prefabs/ is instantiated into a throw-away runtime (its other faults are the templates check's)
// and every keypad lock is read with its keys.
//
// A keypad checks what was typed after four keys, and each key types its object's name, so: a
// lock has keys, and they are of its own stage; no two of its keys type the same text; and a code
// it is given can be typed with four of its keys.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "puzzles/Puzzle/KeypadButton.h"
#include "puzzles/Puzzle/KeypadManager.h"
#include "puzzles/Puzzle/Puzzle_S4_Locker_Manager.h"
#include "puzzles/Puzzle/Puzzle_S6_Locker_Manager.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "tools/check.h"
#include "tools/prefab_runtimes.h"

namespace {

// "Puzzle_S6_Locker_Button" -> "S6".
std::string stageOf(const char* typeName) {
  std::string name = typeName;
  std::size_t from = name.find('_') + 1, to = name.find('_', from);
  return name.substr(from, to - from);
}

template <class F>
void forEachObject(hf::Object& o, const F& f) {
  f(o);
  for (auto& child : o.children())
    forEachObject(*child, f);
}

// Whether `code` is `n` of the texts in a row.
bool typeable(const std::string& code, const std::set<std::string>& texts, int n) {
  if (n == 0) return code.empty();
  for (const std::string& t : texts) {
    if (code.compare(0, t.size(), t) == 0 && typeable(code.substr(t.size()), texts, n - 1))
      return true;
  }
  return false;
}

const std::string* answerOf(const KeypadManager& lock) {
  if (auto* s4 = dynamic_cast<const Puzzle_S4_Locker_Manager*>(&lock)) return &s4->answerStr;
  if (auto* s6 = dynamic_cast<const Puzzle_S6_Locker_Manager*>(&lock)) return &s6->answerStr;
  return nullptr;
}

void checkKeypads(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  std::map<const KeypadManager*, std::vector<const KeypadButton*>> keysOf;
  std::vector<const KeypadManager*> locks;
  for (auto& root : runtime.roots()) {
    forEachObject(*root, [&](hf::Object& o) {
      if (auto* lock = o.getComponent<KeypadManager>()) locks.push_back(lock);
      if (auto* key = o.getComponent<KeypadButton>(); key && key->manager)
        keysOf[key->manager.get()].push_back(key);
    });
  }
  for (const KeypadManager* lock : locks) {
    report.count("keypads");
    std::string where = lock->object().path(), stage = stageOf(lock->typeName());
    const auto& keys = keysOf[lock];
    if (keys.empty()) report.fault(file, where, "", "a keypad with no keys can never be typed on");
    std::set<std::string> texts;
    for (const KeypadButton* key : keys) {
      const std::string& text = key->object().name();
      if (stageOf(key->typeName()) != stage)
        report.fault(file, key->object().path(), "manager",
                     std::string(key->typeName()) + " belongs to a keypad of its own stage, not " +
                         lock->typeName());
      if (!texts.insert(text).second)
        report.fault(file, key->object().path(), "", "a second key that types '" + text + "'");
    }
    const std::string* answer = answerOf(*lock);
    if (answer && !keys.empty() && !typeable(*answer, texts, KeypadManager::kCodeLength))
      report.fault(file, where, "answerStr",
                   "'" + *answer + "' is not " + std::to_string(KeypadManager::kCodeLength) +
                       " of its keys' texts in a row, so the lock never opens");
  }
}

}  // namespace

void checkPuzzles(CheckReport& report) {
  forEachPrefab(report, [&](const std::string& file, hf::Runtime& runtime) {
    checkKeypads(report, file, runtime);
  });
}
