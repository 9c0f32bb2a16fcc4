/*
 * Runs the resource checks in turn over one resources folder and gathers their results in a single
 * report. checkResources first points the game's global state at that folder and at a temporary
 * data folder, then passes the report to each entry of checks(). The resources root stays set
 * afterwards, while the data folder is reset.
 */
#include "tools/check.h"

#include <stdlib.h>

#include <algorithm>

#include "device/files.h"

void CheckReport::fault(std::string file, std::string object, std::string field,
                        std::string message) {
  faults.push_back({std::move(file), std::move(object), std::move(field), std::move(message)});
}

// Joins the counts as "kind: n" pairs separated by commas, such as "sounds: 40, puzzles: 12".
std::string CheckReport::summary() const {
  std::string out;
  for (auto& [kind, n] : checked) {
    if (!out.empty()) out += ", ";
    out += kind + ": " + std::to_string(n);
  }
  return out.empty() ? "nothing" : out;
}

const std::vector<Check>& checks() {
  // One check a line, so that adding one is a one-line change.
  // clang-format off
  static const std::vector<Check> list = {
      {"JSON files", checkJsonFiles},
      {"templates", checkTemplates},
      {"text tables", checkTextTables},
      {"puzzles", checkPuzzles},
      {"button puzzles and boards", checkButtonPuzzles},
      {"symbol locks", checkSelectors},
      {"lights-out grids", checkLightsOut},
      {"lamp boards", checkSwitches},
      {"dial puzzles", checkDialPuzzles},
      {"sequence puzzles", checkSequencePuzzles},
      {"watchers", checkWatchers},
      {"rows, turning pieces and props", checkMechanisms},
      {"swap boards and sliding keys", checkSwapsAndSliding},
      {"turning puzzles: dials and rings, the carrier, the ball maze", checkTurningPuzzles},
      {"sounds", checkSounds},
      {"item and stage button pictures", checkPictures},
      {"hint videos", checkHintVideos},
  };
  // clang-format on
  return list;
}

CheckReport checkResources(const std::filesystem::path& root,
                           const std::filesystem::path& walkthroughs) {
  CheckReport report;
  report.root = root;
  report.walkthroughs = walkthroughs;
  hf::setResourcesRoot(root.string());
  // Templates are global, so those left from an earlier root are dropped before the checks run.
  hf::templates().clear();
  // Components that keep files (saves) write them as they wake: into a folder of the check's own.
  std::string scratch = (std::filesystem::temp_directory_path() / "halfturn-check-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so from here on the string holds the real folder's
  // name.
  bool haveScratch = mkdtemp(scratch.data()) != nullptr;
  if (haveScratch) hf::setDataFolder(scratch);
  for (const Check& check : checks())
    check.run(report);
  if (haveScratch) {
    // The data folder is reset before the scratch folder goes, so that the setting does not name a
    // deleted folder.
    hf::setDataFolder({});
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
  }
  return report;
}

// The extension includes its dot, as in ".json", and case counts. Paths come back relative to the
// root with forward slashes. An unreadable root gives an empty list.
std::vector<std::string> filesWithExtension(const CheckReport& report, const std::string& ext) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(report.root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ext) {
      out.push_back(it->path().lexically_relative(report.root).generic_string());
    }
  }
  // Directory order is unspecified; sorting keeps the result the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}
