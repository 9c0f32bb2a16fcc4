// The limits of the digit dials that the field declarations cannot say.
//
// A dial lock (DigitDialManager) is reached by its dials through its class's one instance, and
// opens when four of them show their answer: so a template has one lock of a class, with exactly
// four dials of its stage; each digit and answer lies in 0..9, the label shows the start digit,
// and no dial starts on its answer. A wheel dial (stage 27) opens when its wheels show its answer
// digits in any order: the digits lie in 0..9, there are no more of them than wheels, each wheel
// is its own and the wheels do not start open.
#include <map>
#include <string>
#include <vector>

#include "puzzles/DigitDial.h"
#include "puzzles/Puzzle/Puzzle_S27_Locker_Button.h"
#include "puzzles/Puzzle/Puzzle_S27_Locker_Manager_.h"
#include "render/text_mesh.h"
#include "scene/object.h"
#include "tools/check.h"
#include "tools/prefab_runtimes.h"

namespace {

bool isDigit(int n) {
  return n >= 0 && n <= 9;
}

// "Puzzle_S13_Locker_Puzzle" -> "13".
std::string stageOf(const char* typeName) {
  std::string name = typeName;
  std::size_t from = name.find("_S") + 2, to = name.find('_', from);
  return name.substr(from, to - from);
}

// The label shows `digit`, as the game never writes it before the first press.
void checkLabel(CheckReport& report, const std::string& file, const hf::Object& piece,
                const hf::TextMesh* label, int digit, const char* field) {
  if (label && label->text() != std::to_string(digit))
    report.fault(file, piece.path(), field,
                 "its label shows '" + label->text() + "', not " + std::to_string(digit));
}

void checkDials(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  std::map<std::string, std::vector<const DigitDialManager*>> locks;
  std::map<std::string, std::vector<const DigitDialPuzzle*>> dials;
  forEachObject(runtime, [&](hf::Object& o) {
    if (auto* lock = o.getComponent<DigitDialManager>())
      locks[stageOf(lock->typeName())].push_back(lock);
    if (auto* dial = o.getComponent<DigitDialPuzzle>())
      dials[stageOf(dial->typeName())].push_back(dial);
  });
  for (auto& [stage, list] : locks) {
    report.count("dial locks", int(list.size()));
    const DigitDialManager& lock = *list.front();
    for (std::size_t i = 1; i < list.size(); ++i)
      report.fault(
          file, list[i]->object().path(), "",
          std::string("a second ") + lock.typeName() + ": dials reach only the first one made");
    std::size_t n = dials[stage].size();
    if (n != DigitDialManager::kDials)
      report.fault(file, lock.object().path(), "",
                   "it has " + std::to_string(n) + " dials; it opens when exactly " +
                       std::to_string(DigitDialManager::kDials) + " show their answer");
  }
  for (auto& [stage, list] : dials) {
    for (const DigitDialPuzzle* dial : list) {
      std::string where = dial->object().path();
      if (locks[stage].empty())
        report.fault(file, where, "", std::string(dial->typeName()) + " has no lock of its stage");
      if (!isDigit(dial->clearNum))
        report.fault(file, where, "clearNum", "an answer outside 0..9 is never shown");
      if (!isDigit(dial->passwordNum))
        report.fault(file, where, "passwordNum", "a dial shows a digit 0..9");
      else if (dial->passwordNum == dial->clearNum)
        report.fault(file, where, "passwordNum", "the dial starts on its answer");
      checkLabel(report, file, dial->object(), dial->_count.get(), dial->passwordNum, "_count");
    }
  }
}

void checkWheels(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  forEachObject(runtime, [&](hf::Object& o) {
    auto* lock = o.getComponent<Puzzle_S27_Locker_Manager_>();
    if (!lock) return;
    report.count("wheel dials");
    std::string where = o.path();
    for (int digit : lock->answerNums) {
      if (!isDigit(digit))
        report.fault(file, where, "answerNums", std::to_string(digit) + " is no wheel's digit");
    }
    if (lock->answerNums.size() > lock->buttons.size())
      report.fault(file, where, "answerNums",
                   "more answer digits than wheels: each digit needs a wheel of its own");
    for (const auto& wheel : lock->buttons) {
      if (!wheel) continue;
      if (wheel->manager.get() != lock)
        report.fault(file, wheel->object().path(), "manager", "a wheel of another dial");
      if (!isDigit(wheel->myNum))
        report.fault(file, wheel->object().path(), "myNum", "a wheel shows a digit 0..9");
      checkLabel(report, file, wheel->object(), wheel->tmp_num.get(), wheel->myNum, "tmp_num");
    }
    if (!lock->answerNums.empty() && lock->Matches())
      report.fault(file, where, "answerNums", "the wheels start on the answer");
  });
}

}  // namespace

void checkDialPuzzles(CheckReport& report) {
  forEachPrefab(report, [&](const std::string& file, hf::Runtime& runtime) {
    checkDials(report, file, runtime);
    checkWheels(report, file, runtime);
  });
}
