#pragma once
// halfturn-tool check: loads every resource under a resources folder and reports each fault with
// the file (relative to the folder), the object and the field it is in.
//
// The checks run one after another over the whole folder; a fault in one file does not stop the
// others. New kinds of content add a check to the list in check.cpp.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "scene/template.h"

struct CheckReport {
  std::filesystem::path root;
  std::vector<hf::TemplateError> faults;  // in the order found
  std::map<std::string, int> checked;     // how many of each kind were checked ("templates": 3)
  std::filesystem::path walkthroughs;     // the rooms' walkthroughs, which the hint videos follow

  void fault(std::string file, std::string object, std::string field, std::string message);
  void count(const std::string& kind, int n = 1) { checked[kind] += n; }
  // "JSON files: 20, templates: 12, ..." for the closing line.
  std::string summary() const;
};

struct Check {
  const char* name;
  void (*run)(CheckReport& report);
};

// Every check, in the order they run.
const std::vector<Check>& checks();

// Runs every check over the folder. The resources root of the engine points there afterwards.
CheckReport checkResources(const std::filesystem::path& root,
                           const std::filesystem::path& walkthroughs = {});

// The files under the report's root with the extension (".lua"), as sorted relative paths with '/'.
std::vector<std::string> filesWithExtension(const CheckReport& report, const std::string& ext);

// The checks themselves (check_*.cpp).
void checkJsonFiles(CheckReport& report);
void checkTemplates(CheckReport& report);
void checkTextTables(CheckReport& report);
void checkPuzzles(CheckReport& report);
void checkButtonPuzzles(CheckReport& report);
void checkSelectors(CheckReport& report);
void checkLightsOut(CheckReport& report);
void checkSwitches(CheckReport& report);
void checkDialPuzzles(CheckReport& report);
void checkSequencePuzzles(CheckReport& report);
void checkWatchers(CheckReport& report);
void checkMechanisms(CheckReport& report);
void checkSwapsAndSliding(CheckReport& report);
void checkHintVideos(CheckReport& report);

namespace hf {
class Runtime;
}
// The parts of that check, on the instance of one template.
void checkSwapBoards(CheckReport& report, const std::string& file, hf::Runtime& runtime);
void checkSlidingLocks(CheckReport& report, const std::string& file, hf::Runtime& runtime);
void checkTurningPuzzles(CheckReport& report);
void checkSounds(CheckReport& report);
void checkPictures(CheckReport& report);
