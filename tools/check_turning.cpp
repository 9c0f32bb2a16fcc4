// Runs the turning puzzles' checks over every object template under Prefabs/ (their other faults
// are the templates check's).
#include "tools/check_turning.h"

#include "tools/log_capture.h"

void checkTurningPuzzles(CheckReport& report) {
  for (const std::string& file : filesWithExtension(report, ".lua")) {
    if (!file.starts_with("Prefabs/")) continue;
    LogCapture quiet;
    std::vector<hf::TemplateError> errors;
    hf::Json tree =
        hf::Templates::evaluate((report.root / file).string(), report.root.string(), errors);
    if (!errors.empty()) continue;
    hf::Runtime runtime;
    if (!hf::instantiate(runtime, tree, nullptr, file, &errors)) continue;
    checkDials(report, file, runtime);
    checkCarrier(report, file, runtime);
    checkMaze(report, file, runtime);
  }
}
